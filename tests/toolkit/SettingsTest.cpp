// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "toolkit/Encoding.h"
#include "toolkit/Settings.h"

namespace toolkit {
namespace {

TEST(Settings, ReadsTheDefaultThenWhatWasWrittenWithItsLeadingBlank) {
    testing_support::TempWorkDir temp;
    EXPECT_EQ(GetSetting("Ponderix", "Settings", "Data", "0"), "0");
    ASSERT_TRUE(SaveSetting("Ponderix", "Settings", "Data", " 1"));
    EXPECT_EQ(GetSetting("Ponderix", "Settings", "Data", "0"), " 1");
    ASSERT_TRUE(SaveSetting("Ponderix", "Settings", "Data", "-4"));
    EXPECT_EQ(GetSetting("Ponderix", "Settings", "Data", "0"), "-4");
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "config" / "Ponderix" / "Ponderix.conf"));
}

TEST(Encoding, EveryByteSurvivesTheRoundTripThroughQt) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(ToBytes(FromBytes(all)), all);
    EXPECT_EQ(FromBytes("\x80\xe9\x9f"), QString::fromUtf8("\u20ac\u00e9\u0178"));
    EXPECT_FALSE(Representable(QString::fromUtf8("\u4e2d")));
    EXPECT_FALSE(Representable(QChar(0x0080)));  // a C1 control that 0x80 does not mean
    EXPECT_EQ(ToBytes(QString::fromUtf8("a\u4e2d")), "a?");
}

}  // namespace
}  // namespace toolkit
