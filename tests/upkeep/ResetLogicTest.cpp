// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "upkeep/ResetLogic.h"

namespace upkeep {
namespace {

// Runs tables of entries through the reset's plain functions, with no window open. One test asks
// whether a typed phrase confirms, one builds the new list from three entries and reads back its
// single record, and one checks which entry is refused and that a refusal carries a text.
TEST(ResetLogic, OnlyThePhraseItselfConfirms) {
    const struct {
        const char* typed;
        bool given;
    } cases[] = {
        {"I am sure", true},   {"  i am sure  ", true}, {"I AM SURE", true}, {"I am sure.", false},
        {"I am  sure", false}, {"Iam sure", false},     {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConfirmationGiven(c.typed), c.given) << '"' << c.typed << '"';
}

TEST(ResetLogic, TheNewListIsOneRecordTrimmedInSentenceAndLowerCase) {
    // The capital \xC9 comes back as the small \xE9, so lowering the case has to work on
    // single-byte accented letters too. Each literal is split after its escape because a hex
    // escape would otherwise swallow the "c" that follows.
    const struct {
        const char *question, *yes, *no;
        const char *storedQuestion, *storedYes, *storedNo;
    } cases[] = {
        {"Is it alive?", "A dog", "A house", "Is it alive?", "a dog", "a house"},
        {"  DOES IT FLY  ", " A Big BIRD  ",
         " \xC9"
         "clair ",
         "Does it fly", "a big bird",
         "\xE9"
         "clair"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const knowledge::KnowledgeBase kb = NewList(c.question, c.yes, c.no);
        EXPECT_EQ(kb.PositionCount, 1);
        EXPECT_EQ(kb.Questions[1], c.storedQuestion);
        EXPECT_EQ(kb.YesAnswers[1], c.storedYes);
        EXPECT_EQ(kb.NoAnswers[1], c.storedNo);
    }
}

// A list the game refuses at its next start (three empty lines), or one whose
// answers are references to nowhere, would leave the player no game at all.
TEST(ResetLogic, RefusesEntriesThatWouldMakeAListTheGameCannotPlay) {
    // The entries are judged in the order question, YES, NO, and the first bad one is reported:
    // "*1" with "*7" gives YesObject. A star counts after leading blanks are skipped, as in "
    // *2", but not at the end, as in "a*".
    const struct {
        const char* question;
        const char* yes;
        const char* no;
        ResetBox refused;
    } cases[] = {
        {"Is it alive?", "A dog", "A house", ResetBox::None},
        {"*1", "a cat", "a car", ResetBox::None},  // a question is never a reference
        {"", "a", "b", ResetBox::Question},
        {"   ", "a", "b", ResetBox::Question},
        {"", "", "", ResetBox::Question},
        {"Q", "", "b", ResetBox::YesObject},
        {"Q", "*1", "*7", ResetBox::YesObject},
        {"Q", "  *2", "b", ResetBox::YesObject},
        {"Q", "a", "  ", ResetBox::NoObject},
        {"Q", "a", "*7", ResetBox::NoObject},
        {"Q", "a*", "b*", ResetBox::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.question) + " / " + c.yes + " / " + c.no);
        const ResetRefusal refusal = RefusedEntry(c.question, c.yes, c.no);
        EXPECT_EQ(refusal.box, c.refused);
        EXPECT_EQ(refusal.text.empty(), c.refused == ResetBox::None);
    }
}

}  // namespace
}  // namespace upkeep
