// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "knowledge/TextHelpers.h"
#include "tests/support/Lists.h"

namespace knowledge {
namespace {

struct TextCase {
    std::string in;
    std::string out;
};

TEST(SentenceCase, FirstUpperRestLower) {
    const TextCase cases[] = {
        {"", ""},
        {"IS IT ALIVE?", "Is it alive?"},
        {"a Ferrari", "A ferrari"},
        {" leading blank", " leading blank"},
        {"\xe0 LA CARTE", "\xc0 la carte"},                        // à -> À
        {"\x9a\x8a\x9c\x8c\xff\x9f", "\x8a\x9a\x9c\x9c\xff\xff"},  // š Š œ Œ ÿ Ÿ
        {"\xdf\xb5\xd7\xf7", "\xdf\xb5\xd7\xf7"},                  // ß µ × ÷ have no partner
    };
    for (const auto& c : cases)
        EXPECT_EQ(SentenceCase(c.in), c.out) << c.in;
}

// A language that capitalises its nouns keeps every letter as typed; only a
// question's first letter is raised, and a new list's objects keep theirs.
TEST(ShownCase, FoldsCaseOnlyWhereTheLanguageDoes) {
    const struct {
        std::string in;
        std::string english;
        std::string kept;
    } cases[] = {
        {"", "", ""},
        {"lebt es im Wasser", "Lebt es im wasser", "Lebt es im Wasser"},
        {"\xfc"
         "bers MEER",
         "\xdc"
         "bers meer",
         "\xdc"
         "bers MEER"},  // ü -> Ü
        {"ein Hund", "Ein hund", "Ein Hund"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ShownCase(c.in), c.english);
        EXPECT_EQ(StoredObjectCase(c.in), LowerCase(c.in));
        const testing_support::ScopedLanguageRules german(testing_support::RulesWithoutArticles());
        EXPECT_EQ(ShownCase(c.in), c.kept);
        EXPECT_EQ(StoredObjectCase(c.in), c.in);
        EXPECT_EQ(QuestionCaption(c.in), c.kept + "?");
    }
}

TEST(Fill, PutsEachPartInItsPlaceOnce) {
    const struct {
        const char* pattern;
        std::string out;
    } cases[] = {
        {"distinguish %1 from %2.", "distinguish a dog from a cat."},
        {"%2 und %1", "a cat und a dog"},  // a translation may turn the order round
        {"%1%1", "a doga dog"},
        {"100% sure, %3 stays", "100% sure, %3 stays"},
        {"ends in %", "ends in %"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fill(c.pattern, {"a dog", "a cat"}), c.out) << c.pattern;
    // A part is put in as it is, even one that reads like a place.
    EXPECT_EQ(Fill("%1 and %2", {"%2", "x"}), "%2 and x");
}

TEST(QuestionCaption, AddsTheMarkOnlyWhenMissing) {
    const TextCase cases[] = {
        {"", "?"},
        {"does it bark", "Does it bark?"},
        {"IS IT ALIVE?", "Is it alive?"},
        {"Is it red? ", "Is it red? ?"},  // a blank after the mark gets another one
        {"??", "??"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuestionCaption(c.in), c.out) << c.in;
}

// The three readings of the retired entry's mark, side by side: the lists'
// questions, the lists' objects (as sentence case shows them), the editor.
TEST(DeletedMarker, EachWindowReadsItByItsOwnRule) {
    const struct {
        const char* text;
        bool exactly, inSentenceCase, inAnyCase;
    } cases[] = {
        {"DELETED", true, false, true},    {"Deleted", false, true, true},
        {"deleted", false, false, true},   {"DeLeTeD", false, false, true},
        {" DELETED", false, false, false}, {"DELETED ", false, false, false},
        {"Deleted ", false, false, false}, {"DELETED?", false, false, false},
        {"", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsDeletedExactly(c.text), c.exactly);
        EXPECT_EQ(IsDeletedInSentenceCase(c.text), c.inSentenceCase);
        EXPECT_EQ(IsDeletedInAnyCase(c.text), c.inAnyCase);
    }
}

TEST(NumberValue, ReadsLeniently) {
    const struct {
        std::string in;
        double out;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"12", 12},
        {" 1 2", 12},
        {"\t4\n5", 45},
        {"07", 7},
        {"2.6", 2.6},
        {"12abc", 12},
        {"-5", -5},
        {"+3", 3},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"1e", 1},
        {".5", 0.5},
        {"5.", 5},
        {"-", 0},
        {"3,5", 3},
        {"1e999", HUGE_VAL},
        {"1e-999", 0},
        {"99999999999", 99999999999.0},
        // Around the short cuts for plain digits and for text that starts
        // with no number.
        {"123456789", 123456789},
        {"1234567890", 1234567890},
        {" \t\n", 0},
        {"x12", 0},
        {"a 5", 0},
        {"\n-4", -4},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(NumberValue(c.in), c.out) << c.in;
}

TEST(ParseWholeNumber, NeedsTheWholeText) {
    double v = 0;
    EXPECT_TRUE(ParseWholeNumber(" 3 ", v));
    EXPECT_DOUBLE_EQ(v, 3);
    EXPECT_TRUE(ParseWholeNumber("2.5", v));
    EXPECT_DOUBLE_EQ(v, 2.5);
    for (const char* bad : {"", "   ", "3x", "x3", "1 2", "1e"})
        EXPECT_FALSE(ParseWholeNumber(bad, v)) << bad;
}

TEST(ReferencedPosition, RoundsToEvenAndSaturates) {
    const struct {
        std::string in;
        int out;
    } cases[] = {
        {"*450", 450},       {"* 12", 12},      {"*1 2", 12},
        {"*12abc", 12},      {"*", 0},          {"*abc", 0},
        {"*2.6", 3},         {"*2.5", 2},       {"*3.5", 4},
        {"*-3", -3},         {"*40000", 32767}, {"*99999999999", 32767},
        {"*-99999", -32768}, {"", 0},           {"*007", 7},
        {"*\t5", 5},         {"*a5", 0},        {"*.5e1", 5},
        {"*000000001", 1},   {"** 3", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReferencedPosition(c.in), c.out) << c.in;
}

// The one check of a reference that the board, the start-up's first game and
// the editor make: a record of the list, or none (0).
TEST(ReferencedRecord, LeadsOnlyToARecordOfTheList) {
    KnowledgeBase five;
    five.PositionCount = 5;
    KnowledgeBase full;
    full.PositionCount = kMaxPositions;
    const struct {
        const KnowledgeBase& kb;
        std::string reference;
        int record;
    } cases[] = {
        {five, "*1", 1},      {five, "*5", 5},           {five, "* 3", 3},      {five, "*2.6", 3},
        {five, "*0", 0},      {five, "*-3", 0},          {five, "*6", 0},       {five, "*1001", 0},
        {five, "*40000", 0},  {five, "*99999999999", 0}, {five, "*", 0},        {five, "*abc", 0},
        {five, "* 1 2", 0},  // blanks are ignored: 12
        {five, "*0.4", 0},    {five, "*1e9", 0},         {full, "*1000", 1000}, {full, "*1001", 0},
        {full, "*-99999", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference + " of " + std::to_string(c.kb.PositionCount));
        EXPECT_EQ(ReferencedRecord(c.kb, c.reference), c.record);
    }
}

TEST(MakeReference, DigitsWithoutBlank) {
    EXPECT_EQ(MakeReference(450), "*450");
    EXPECT_EQ(MakeReference(1000), "*1000");
    EXPECT_EQ(MakeReference(1), "*1");
}

TEST(SignedNumberText, LeadingBlankForZeroAndPositive) {
    EXPECT_EQ(SignedNumberText(5), " 5");
    EXPECT_EQ(SignedNumberText(0), " 0");
    EXPECT_EQ(SignedNumberText(-4), "-4");
    EXPECT_EQ(SignedNumberText(32000), " 32000");
    EXPECT_EQ(SignedNumberText(-32768), "-32768");
}

TEST(PlainNumberText, KeepsFractions) {
    EXPECT_EQ(PlainNumberText(2.6), "2.6");
    EXPECT_EQ(PlainNumberText(7), "7");
    EXPECT_EQ(PlainNumberText(-4), "-4");
    EXPECT_EQ(PlainNumberText(0), "0");
}

TEST(Trim, BlanksOnly) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(Trim("   "), "");
}

}  // namespace
}  // namespace knowledge
