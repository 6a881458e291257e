// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "knowledge/Excerpt.h"

namespace knowledge {
namespace {

// Pins the length limit from both sides, with 60 characters kept whole and 61 cut to 59 plus a
// one-byte ellipsis, and holds quoted reference numbers to the same limit.
TEST(Excerpt, ATextThatFitsStaysAndALongerOneIsCutToEndInAnEllipsis) {
    const std::string sixty(60, 'a');
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"", ""},
        {"a dog", "a dog"},
        {sixty, sixty},
        {sixty + "b", std::string(59, 'a') + "\x85"},
        {std::string(4 << 20, 'c'), std::string(59, 'c') + "\x85"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.size());
        EXPECT_EQ(Excerpt(c.text), c.shown);
    }
}

TEST(Excerpt, AReferenceNamesItsNumberOrTheStartOfDigitsTooLongForAny) {
    EXPECT_EQ(QuotedReferenceNumber("*12"), "12");
    EXPECT_EQ(QuotedReferenceNumber("*2.5"), "2.5");
    EXPECT_EQ(QuotedReferenceNumber("*"), "0");
    // The blank after the star is dropped, and the 400 nines shrink to 59 and the ellipsis.
    EXPECT_EQ(QuotedReferenceNumber("* " + std::string(400, '9')), std::string(59, '9') + "\x85");
}

}  // namespace
}  // namespace knowledge
