// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QString>
#include <optional>
#include <string>

#include "tests/support/Typing.h"
#include "toolkit/Encoding.h"

namespace toolkit {
namespace {

using testing_support::kCrLfAndLf;
using testing_support::kLfAndCr;

// A stored text is one line of the list: every line end that comes in, a
// pasted one or one the program sets, becomes one blank, and a position in
// the text keeps its place.
TEST(Encoding, LineBreaksFoldToOneBlankEach) {
    const struct {
        const char* comes;
        const char* holds;
        int at, after;  // a position before and after the fold
    } cases[] = {
        {kLfAndCr.pasted, kLfAndCr.stored, 12, 12},
        {kCrLfAndLf.pasted, kCrLfAndLf.stored, 8, 7},
        {"\r\n\r\n", "  ", 4, 2},
        {"\n\r", "  ", 2, 2},  // LF then CR: two line ends
        {"one\xe2\x80\xa8two\xe2\x80\xa9three\xc2\x85"
         "four",
         "one two three four", 0, 0},
        {"\r\xe2\x80\xa8", "  ", 2, 2},    // Unicode's line ends never pair with CR
        {"tab\there", "tab\there", 3, 3},  // not a line end: refused elsewhere
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comes);
        QString text = QString::fromUtf8(c.comes);
        int position = c.at;
        FoldLineBreaks(text, position);
        EXPECT_EQ(text, QString::fromUtf8(c.holds));
        EXPECT_EQ(position, c.after);
    }
}

// However a text came in, what is stored is composed, one line, and only of
// what the list can hold.
TEST(Encoding, AStorableTextIsComposedFoldedAndRefusedWhenTheListCannotHoldIt) {
    const struct {
        QString in;
        qsizetype allowedControls;
        std::optional<QString> stored;
    } cases[] = {
        {"a cat", 0, QString("a cat")},
        {QString::fromUtf8("cafe\u0301"), 0, QString::fromUtf8("caf\u00e9")},
        {"a\r\nb\nc", 0, QString("a b c")},
        {QString::fromUtf8("a \u0109at"), 0, std::nullopt},
        {QString::fromUtf8("a b\U0001F6A2at"), 0, std::nullopt},
        {"Does it\tfloat", 0, std::nullopt},
        {"Does it\tfloat", 1, QString("Does it\tfloat")},
        {"", 0, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(StorableText(c.in, c.allowedControls), c.stored);
    }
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
