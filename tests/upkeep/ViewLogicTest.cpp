// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "knowledge/KnowledgeBase.h"
#include "knowledge/Messages.h"
#include "toolkit/Translation.h"
#include "upkeep/ViewLogic.h"

namespace upkeep {
namespace {

// Each part becomes a sentence. A question that ends in its own mark gets no full stop after it,
// while "Is it big" does. "Position no. 5" is spoken as "position 5".
TEST(ViewLogic, ARecordIsSpokenWholeWithReferencesAsTheirPosition) {
    const struct {
        const char* question;
        const char* yes;
        const char* no;
        const char* spoken;
    } cases[] = {
        {"Do people wear it?", "Position no. 5", "A hat",
         "Position number: 4. Do people wear it? Yes: position 5. No: A hat."},
        {"Is it big", "A cow.", "Position no. 999",
         "Position number: 4. Is it big. Yes: A cow. No: position 999."},
    };
    for (const auto& c : cases) {
        RecordView v;
        v.positionCaption = "Position number: 4";
        v.question = c.question;
        v.yesAnswer = c.yes;
        v.noAnswer = c.no;
        EXPECT_EQ(SpokenRecord(v), c.spoken) << c.question;
        // With false the caption is left out. "Position number: 4. " is 20 characters long, so the
        // expected text then starts at the question.
        EXPECT_EQ(SpokenRecord(v, false), std::string(c.spoken).substr(20)) << c.question;
    }
}

// Each field's input box: its title names the field and position, the
// default is what the window shows (a reference as stored), and its limit.
TEST(ViewLogic, EachFieldIsEditedByItsOwnRule) {
    knowledge::KnowledgeBase kb;
    kb.PositionCount = 3;
    // Mixed case and no question mark, so that the default text below differs from what is stored.
    // The reference in the No answer keeps even its leading zero.
    kb.Questions[3] = "does it bark";
    kb.YesAnswers[3] = "a DOG";
    kb.NoAnswers[3] = "*0450";
    const struct {
        Field field;
        const char *title, *defaultText;
        std::size_t longest;
    } cases[] = {
        {Field::Question, "Edit question number 3", "Does it bark?", 75},
        {Field::YesAnswer, "Edit YES answer, number 3", "A dog", 60},
        {Field::NoAnswer, "Edit NO answer, number 3", "*0450", 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const EditRule rule = EditRuleFor(kb, c.field, 3);
        EXPECT_EQ(rule.title, c.title);
        EXPECT_EQ(rule.defaultText, c.defaultText);
        EXPECT_EQ(rule.longest, c.longest);
        // Stored only when within the limit and not empty (Cancel gives the empty text).
        EXPECT_EQ(JudgeEntry("", rule), EntryVerdict::Empty);
        // The limit itself is allowed: a question of 75 characters is stored and one of 76 is
        // refused.
        EXPECT_EQ(JudgeEntry(std::string(c.longest, 'x'), rule), EntryVerdict::Store);
        EXPECT_EQ(JudgeEntry(std::string(c.longest + 1, 'x'), rule), EntryVerdict::TooLong);
        EXPECT_EQ(JudgeEntry(" ", rule), EntryVerdict::Store);
    }
}

// Blanks and leading zeros after the star are dropped, and reading stops at the first character
// that cannot belong to the number: "*12abc" gives 12 and "*abc" gives 0. Nothing is rounded or
// checked against the list here.
TEST(ViewLogic, AnswerCaptionsShowObjectsInSentenceCaseAndReferencesUnrounded) {
    const struct {
        const char* answer;
        const char* caption;
    } cases[] = {
        {"a HOUSE", "A house"},
        {"", ""},
        {"x", "X"},
        {"*2", "Position no. 2"},
        {"* 07", "Position no. 7"},
        {"*2.6", "Position no. 2.6"},
        {"*", "Position no. 0"},
        {"*abc", "Position no. 0"},
        {"*12abc", "Position no. 12"},
        {"*-3", "Position no. -3"},
        {"*99999999999", "Position no. 99999999999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnswerCaption(c.answer), c.caption) << c.answer;
}

// The spacing is the whole part of count / 14: 27 gives 1, 28 gives 2 and 1000 gives 71.
TEST(ViewLogic, TickSpacingIsOneForEveryFourteenPositions) {
    const struct {
        std::int16_t count;
        int spacing;
    } cases[] = {{0, 0}, {1, 0}, {2, 0}, {13, 0}, {14, 1}, {27, 1}, {28, 2}, {41, 2}, {1000, 71}};
    for (const auto& c : cases)
        EXPECT_EQ(TickSpacing(c.count), c.spacing) << c.count;
}

// 10.4 would round to 10, the last position, but the typed value is compared first and so is out
// of range. 1e999 is too large for a double and still counts as a number out of range.
TEST(ViewLogic, TypedPositionsAreReadWholeAndComparedBeforeRounding) {
    const struct {
        const char* entry;
        TypedPositionKind kind;
        int position;
    } cases[] = {
        {"+2", TypedPositionKind::Go, 2},          {"1e1", TypedPositionKind::Go, 10},
        {"0.5", TypedPositionKind::OutOfRange, 0}, {"10.4", TypedPositionKind::OutOfRange, 0},
        {"-1", TypedPositionKind::OutOfRange, 0},  {"1e999", TypedPositionKind::OutOfRange, 0},
        {"*3", TypedPositionKind::NotANumber, 0},  {"", TypedPositionKind::Nothing, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const TypedPosition typed = ReadTypedPosition(c.entry, 10);
        EXPECT_EQ(typed.kind, c.kind);
        // The position has a meaning only for Go, so the 0 in the other rows is not compared.
        if (c.kind == TypedPositionKind::Go) {
            EXPECT_EQ(typed.position, c.position);
        }
    }
}

// None of the answers in records 1 and 2 has text after its first character that could be read as
// a number, so the search returns 0, which means no parent.
TEST(ViewLogic, TheSearchReadsNoAnswersOfOneCharacterOrNone) {
    knowledge::KnowledgeBase kb;
    kb.PositionCount = 3;
    kb.YesAnswers[1] = "";
    kb.NoAnswers[1] = "*";
    kb.YesAnswers[2] = "a";
    EXPECT_EQ(FindParentPosition(kb, 3), 0);
    // Only records held are searched.
    EXPECT_EQ(FindParentPosition(kb, 4), 0);
    EXPECT_EQ(FindParentPosition(kb, 0), 0);
}

TEST(ViewLogic, TheNoSuchPositionBoxQuotesOnlyTheStartOfAHugeReference) {
    knowledge::KnowledgeBase kb;
    kb.PositionCount = 3;
    const std::string reference = "*" + std::string(4 << 20, '8');
    // Both texts are cut to 59 characters plus the one byte 0x85. Here the star is one of the 59,
    // which leaves 58 eights; the position number drops the star first and shows 59.
    const std::string start = reference.substr(0, 59) + "\x85";
    EXPECT_EQ(toolkit::TrBytes(knowledge::NoSuchPositionText(kb, reference)),
              "The list holds no record at position " + std::string(59, '8') + "\x85" +
                  " (the answer reads \"" + start +
                  "\").\r\nIts records are numbered from 1 to 3.");
}

}  // namespace
}  // namespace upkeep
