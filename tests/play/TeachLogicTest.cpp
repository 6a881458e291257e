// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "BoardFixture.h"
#include "play/TeachLogic.h"

namespace play {
namespace {

// Checks the wording rules and the table change behind teaching the game a new object, without
// opening a window. An entry is tested for its form and, when refused, recommended with an
// article. A question is searched for its reference word, which decides how Step 2 words it. The
// splice then puts the new question and object where the wrong guess stood. The wording rules
// depend on the language in force, so one test swaps them for its own run, while the splice tests
// start from two ready records.
TEST(TeachLogic, FormTestOnTheLowerCasedEntryAndTheRecommendation) {
    const std::string sixty(60, 'x');
    const std::string sixtyVowel = "e" + std::string(59, 'x');
    const struct {
        std::string entry;
        bool accepted;
        std::string recommended;
    } cases[] = {
        {"A cow", true, ""},
        {"An owl", true, ""},
        {"THE MOON", true, ""},
        {"Shoes", true, ""},
        {"grass", true, ""},
        {"water", false, "a water"},
        {"Elephant", false, "an Elephant"},
        {"umbrella", false, "an umbrella"},
        {"a", false, "an a"},     // no blank after the article
        {"the", false, "a the"},  // nor here
        {"", false, "a "},        // what a box of blanks only leaves
        {sixty, false, "a " + sixty},
        {sixtyVowel, false, "an " + sixtyVowel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(InAcceptedForm(c.entry), c.accepted);
        // Accepted rows leave the recommendation empty in the table, so it is compared for refused
        // entries only.
        if (!c.accepted) {
            EXPECT_EQ(RecommendedText(c.entry), c.recommended);
        }
    }
    // Nothing is cut to the 60 characters of the entry: "a " makes 62 of them and "an " makes 63.
    EXPECT_EQ(RecommendedText(sixty).size(), 62u);
    EXPECT_EQ(RecommendedText(sixtyVowel).size(), 63u);
}

// The word must stand alone to count: "Is this an item" gives None although " item" begins with "
// it". It also wins over them when both occur. Putting the object in lowers its capitals, so "a
// Ferrari" becomes "a ferrari", but a question without a reference word names the object as it was
// entered.
TEST(TeachLogic, ReferenceWordShownQuestionAndStep2Text) {
    const struct {
        std::string question;
        std::string object;
        ReferenceWord kind;
        std::string step2;
    } cases[] = {
        {"Does it purr", "a cat", ReferenceWord::It,
         "Please answer the following question:\r\n\r\nDoes a cat purr?"},
        // The first " it" is replaced, though it begins " its".
        {"Would its owner ride it", "a horse", ReferenceWord::It,
         "Please answer the following question:\r\n\r\nWould a horses owner ride it?"},
        {"Is this an item", "a box", ReferenceWord::None,
         "Is this an item?\r\n\r\nPlease answer this question for a box."},
        {"Does it scare them", "a dog", ReferenceWord::It,
         "Please answer the following question:\r\n\r\nDoes a dog scare them?"},
        {"Do people wear them", "Shoes", ReferenceWord::Them,
         "Please answer the following question:\r\n\r\nDo people wear shoes?"},
        {"Can you eat them raw", "carrots", ReferenceWord::Them,
         "Please answer the following question:\r\n\r\nCan you eat carrots raw?"},
        {"It barks", "a dog", ReferenceWord::None,
         "It barks?\r\n\r\nPlease answer this question for a dog."},
        {"Is IT red", "a dog", ReferenceWord::None,
         "Is it red?\r\n\r\nPlease answer this question for a dog."},
        {"Is it fast", "a Ferrari", ReferenceWord::It,
         "Please answer the following question:\r\n\r\nIs a ferrari fast?"},
        {"Does this have wheels", "a Ferrari", ReferenceWord::None,
         "Does this have wheels?\r\n\r\nPlease answer this question for a Ferrari."},
        // Left by a question that ended in "??": no second "?" is added.
        {"Is it big?", "a cat", ReferenceWord::It,
         "Please answer the following question:\r\n\r\nIs a cat big?"},
        // Left by a question of "?" alone.
        {"", "a cat", ReferenceWord::None, "?\r\n\r\nPlease answer this question for a cat."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(FindReferenceWord(c.question), c.kind);
        EXPECT_EQ(Step2Text(c.question, c.object), c.step2);
    }
}

// German's rules: no form test, so no recommendation, and "es" is the word
// that Step 2 replaces, whose nouns keep their capitals.
TEST(TeachLogic, ALanguageWithoutArticlesAndWithItsOwnPronoun) {
    // Held in a named local so that the German rules stay in force until the test ends.
    const testing_support::ScopedLanguageRules german(testing_support::RulesWithoutArticles());
    // "a" is refused under the English rules and passes here.
    for (const char* entry : {"Hund", "ein Hund", "Gras", "Schuhe", "a"})
        EXPECT_TRUE(InAcceptedForm(entry)) << entry;
    const struct {
        std::string question;
        ReferenceWord kind;
        std::string shown;
    } cases[] = {
        {"Kann es fliegen", ReferenceWord::It, "Kann ein Vogel fliegen?"},
        {"Lebt es im Wasser?", ReferenceWord::It, "Lebt ein Vogel im Wasser?"},
        {"Frisst es", ReferenceWord::It, "Frisst ein Vogel?"},
        {"Es fliegt", ReferenceWord::None, "Es fliegt?"},
        {"Is it big", ReferenceWord::None, "Is it big?"},  // English words are no pronouns here
        {"Hat es Federn", ReferenceWord::It, "Hat ein Vogel Federn?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(FindReferenceWord(c.question), c.kind);
        // This is the question alone, without the sentence Step 2 puts before it.
        EXPECT_EQ(ShownQuestion(c.question, "ein Vogel"), c.shown);
    }
}

class SpliceTest : public ::testing::Test {
  protected:
    void SetUp() override { FillTwoRecords(kb); }
    knowledge::KnowledgeBase kb;
};

// A last branch of 1 means that the yes answer of position 2 was the wrong guess, -1 the no
// answer. In the first row "a dog" gives way to "*3", and record 3 gets "a Fox" on yes, because
// yes is its answer, and keeps "a dog" on no.
TEST_F(SpliceTest, NewQuestionTakesThePlaceOfTheWrongGuess) {
    const struct {
        bool yes;
        std::int16_t lastBranch;
        const char* yesOf2;
        const char* noOf2;
        const char* yesOf3;
        const char* noOf3;
    } cases[] = {
        {true, 1, "*3", "a cat", "a Fox", "a dog"},
        {false, 1, "*3", "a cat", "a dog", "a Fox"},
        {true, -1, "a dog", "*3", "a Fox", "a cat"},
        {false, -1, "a dog", "*3", "a cat", "a Fox"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.yes) + " " + std::to_string(c.lastBranch));
        // A copy for each row, so that one splice does not feed the next.
        knowledge::KnowledgeBase got = kb;
        ASSERT_TRUE(Splice(got, 2, c.lastBranch, c.yes, "is IT wild", "a Fox"));
        knowledge::KnowledgeBase want = kb;
        want.PositionCount = 3;
        want.YesAnswers[2] = c.yesOf2;
        want.NoAnswers[2] = c.noOf2;
        want.Questions[3] = "is IT wild";
        want.YesAnswers[3] = c.yesOf3;
        want.NoAnswers[3] = c.noOf3;
        // Comparing the whole base also proves that record 1 and the other answer of record 2 are
        // untouched. The capitals of "is IT wild" and "a Fox" are stored as given.
        EXPECT_EQ(got, want);
    }
}

TEST_F(SpliceTest, FullTablesTakeNoRecordButTheLastFreeSlotIsUsed) {
    kb.PositionCount = knowledge::kMaxPositions;
    const knowledge::KnowledgeBase before = kb;
    EXPECT_TRUE(TablesFull(kb));
    EXPECT_FALSE(Splice(kb, 2, 1, true, "Is it wild", "a fox"));
    EXPECT_EQ(kb, before);

    // With 999 positions in use there is room for one more. The splice goes by the count alone, so
    // the slots between the two real records and 1000 can stay unfilled.
    kb.PositionCount = knowledge::kMaxPositions - 1;
    EXPECT_FALSE(TablesFull(kb));
    ASSERT_TRUE(Splice(kb, 2, -1, false, "Is it wild", "a fox"));
    EXPECT_EQ(kb.PositionCount, knowledge::kMaxPositions);
    EXPECT_EQ(kb.NoAnswers[2], "*1000");
    EXPECT_EQ(kb.NoAnswers[1000], "a fox");
}

}  // namespace
}  // namespace play
