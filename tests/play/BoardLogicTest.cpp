// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/BoardLogic.h"
#include "tests/support/Lists.h"

namespace play {
namespace {

// The visible rows' captions, top to bottom.
std::vector<std::string> Shown(const BoardView& view) {
    std::vector<std::string> shown;
    for (int r = 1; r <= kRows; ++r)
        if (view.rows[r].visible)
            shown.push_back(view.rows[r].caption);
    return shown;
}

// A game on the two-record list, answer by answer: what the board shows, the
// outcome, and what it keeps for the teaching dialog.
TEST(BoardLogic, AnswersWalkTheTreeToAGuessAndChangingOneAsksAgainFromThere) {
    knowledge::KnowledgeBase kb;
    testing_support::FillTwoRecords(kb);
    BoardView view;
    BoardState state;
    ResetBoard(view, state, kb);
    EXPECT_EQ(Shown(view), std::vector<std::string>{"Is it alive?"});
    EXPECT_TRUE(view.rows[1].bold);
    EXPECT_EQ(state.CurrentRow, 1);

    const struct {
        int row;
        bool yes;
        Outcome outcome;
        std::vector<std::string> shown;
        int currentRow;
    } steps[] = {
        {1, true, Outcome::Shown, {"Is it alive?", "Does it bark?"}, 2},
        {2, false, Outcome::Shown, {"Is it alive?", "Does it bark?", "Is it a cat? "}, 3},
        {3, true, Outcome::RightGuess, {"Is it alive?", "Does it bark?", "Is it a cat? "}, 3},
        // An earlier answer changed: the rows below it go, and its other branch shows.
        {1, false, Outcome::Shown, {"Is it alive?", "Is it a house? "}, 2},
        {2, false, Outcome::WrongGuess, {"Is it alive?", "Is it a house? "}, 2},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.row) + (s.yes ? " yes" : " no"));
        const AnswerOutcome out = AnswerRow(view, state, kb, s.row, s.yes);
        EXPECT_EQ(out.outcome, s.outcome);
        EXPECT_EQ(Shown(view), s.shown);
        EXPECT_EQ(state.CurrentRow, s.currentRow);
        EXPECT_TRUE(view.rows[s.currentRow].bold);
    }
    // The wrong guess leaves what the teaching dialog needs.
    EXPECT_EQ(state.CurrentPosition, 1);
    EXPECT_EQ(state.LastBranch, -1);
    EXPECT_EQ(state.CurrentAnswer, "a house");
}

TEST(BoardLogic, AGameEndsAtItsLimitOrAtAReferenceToNowhere) {
    const struct {
        const char* what;
        int chain;        // records in a chain of yes answers
        const char* bad;  // the yes answer of record 1, when set
        Outcome outcome;
        int answers;  // yes answers given until the outcome
    } cases[] = {
        {"the 200th question", 250, nullptr, Outcome::TooManyQuestions, 200},
        {"a reference past the list", 2, "*7", Outcome::BadReference, 1},
        {"a reference to position 0", 2, "*0", Outcome::BadReference, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        knowledge::KnowledgeBase kb;
        testing_support::FillChain(kb, c.chain);
        if (c.bad)
            kb.YesAnswers[1] = c.bad;
        BoardView view;
        BoardState state;
        ResetBoard(view, state, kb);
        AnswerOutcome out;
        for (int i = 1; i <= c.answers; ++i) {
            out = AnswerRow(view, state, kb, state.CurrentRow, true);
            if (i < c.answers) {
                ASSERT_EQ(out.outcome, Outcome::Shown) << "answer " << i;
            }
        }
        EXPECT_EQ(out.outcome, c.outcome);
        if (c.bad) {
            EXPECT_EQ(out.reference, c.bad);
        }
    }
}

// The row that waits shows what the answer just given leads to: the question
// of the position it names, or the guess of the object it is.
TEST(BoardLogic, TheWaitingRowShowsWhatTheLastAnswerLeadsTo) {
    const struct {
        const char* answer;
        Outcome outcome;
        const char* caption;
        int position;
    } cases[] = {
        {"*2", Outcome::Shown, "Does it bark?", 2},
        {"a dog", Outcome::Shown, "Is it a dog? ", 1},
        {"*9", Outcome::BadReference, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        knowledge::KnowledgeBase kb;
        testing_support::FillTwoRecords(kb);
        BoardView view;
        BoardState state;
        ResetBoard(view, state, kb);
        state.CurrentRow = 2;
        state.CurrentAnswer = c.answer;
        view.rows[2].caption.clear();
        const AnswerOutcome out = ShowNextQuestion(view, state, kb);
        EXPECT_EQ(out.outcome, c.outcome);
        EXPECT_EQ(view.rows[2].caption, c.caption);
        EXPECT_TRUE(view.rows[2].visible && view.rows[2].bold && !view.rows[1].bold);
        EXPECT_FALSE(view.rows[3].visible);
        EXPECT_EQ(state.CurrentPosition, c.position);
    }
}

}  // namespace
}  // namespace play
