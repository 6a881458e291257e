// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/BoardLogic.h"

#include "knowledge/Language.h"
#include "knowledge/TextHelpers.h"
#include "toolkit/Translation.h"

namespace play {

using knowledge::KnowledgeBase;

// AnswerRow tells a guess row from a question by its caption alone, so this must test for the same
// ending that GuessCaption puts on.
bool IsGuessCaption(const std::string& caption) {
    const std::string& after = knowledge::Rules().guessAfter;
    return caption.ends_with(after);
}

std::string GuessCaption(const std::string& object) {
    const knowledge::LanguageRules& rules = knowledge::Rules();
    return rules.guessBefore + object + rules.guessAfter;
}

// Starts at record 1, which must hold the first question. Old answers stay in AnsweredYes:
// AnswerRow replays only the slots before the row being answered.
void ResetBoard(BoardView& view, BoardState& state, const KnowledgeBase& kb) {
    state.PageStart = 1;
    state.CurrentPosition = 1;
    state.CurrentRow = 1;
    for (int r = 1; r <= kRows; ++r)
        view.rows[r] = RowView{};
    view.rows[1].visible = true;
    view.rows[1].bold = true;
    view.rows[1].caption = knowledge::QuestionCaption(kb.Questions[state.CurrentPosition]);
}

// Leaves ticks and bold as they are. When the page turns, ShowNextQuestion follows at once and
// sets both.
void ClearBoard(BoardView& view) {
    for (int r = 1; r <= kRows; ++r)
        view.rows[r].visible = false;
    view.rows[1].visible = true;
    view.rows[1].caption.clear();
}

AnswerOutcome ShowNextQuestion(BoardView& view, BoardState& state, const KnowledgeBase& kb) {
    // The question's number in the whole game: row 1 of a page that starts at 23 is question 23.
    const int c = state.CurrentRow + state.PageStart - 1;
    for (int i = state.PageStart; i <= state.PageStart + kRows - 1; ++i) {
        RowView& row = view.rows[i - state.PageStart + 1];
        // Rows above keep their ticks. The current row and those below lose them, since a changed
        // answer makes the old path below it void.
        if (i >= c)
            row.yes = row.no = false;
        row.visible = i <= c;
        row.bold = i == c;
    }
    RowView& current = view.rows[state.CurrentRow];
    // An answer that is no reference is an object to guess. CurrentPosition then stays on the
    // record that holds it, which is where Splice puts a new question.
    if (!knowledge::IsReference(state.CurrentAnswer)) {
        current.caption = GuessCaption(state.CurrentAnswer);
        return {};
    }
    const std::int16_t next = knowledge::ReferencedRecord(kb, state.CurrentAnswer);
    if (next == 0)
        return {Outcome::BadReference, state.CurrentAnswer};
    state.CurrentPosition = next;
    current.caption = knowledge::QuestionCaption(kb.Questions[next]);
    return {};
}

// Records the answer, then finds the row's record by replaying the answers from record 1. So an
// earlier row can be answered again and the game goes on from there.
AnswerOutcome AnswerRow(BoardView& view, BoardState& state, const KnowledgeBase& kb, int r,
                        bool yes) {
    if (r < 1 || r > kRows)
        return {};
    RowView& row = view.rows[r];
    row.yes = yes;
    row.no = !yes;

    // Row 3 on the page that starts at 23 is question 25, recorded in slot 25.
    const int n = r + state.PageStart - 1;
    if (n < 1 || n > kMaxAnswers)
        return {Outcome::TooManyQuestions, {}};
    state.AnsweredYes[n] = yes ? kTrue : kFalse;

    // Returns before the replay, so CurrentPosition and LastBranch still describe the question
    // that led to this guess, as teaching needs them.
    if (IsGuessCaption(row.caption))
        return {yes ? Outcome::RightGuess : Outcome::WrongGuess, {}};
    // Question n + 1 would have no slot to record its answer in.
    if (n + 1 > kMaxAnswers)
        return {Outcome::TooManyQuestions, {}};

    state.CurrentPosition = 1;
    state.CurrentRow = static_cast<std::int16_t>(r + 1);
    // Follows the n - 1 earlier answers to the record asked on row r. For the first question it
    // does not run, and record 1 stands.
    for (int m = 1; m <= n - 1; ++m) {
        const std::string& answer = state.AnsweredYes[m] ? kb.YesAnswers[state.CurrentPosition]
                                                         : kb.NoAnswers[state.CurrentPosition];
        const std::int16_t next = knowledge::ReferencedRecord(kb, answer);
        if (next == 0)
            return {Outcome::BadReference, answer};
        state.CurrentPosition = next;
    }
    if (yes) {
        state.CurrentAnswer = kb.YesAnswers[state.CurrentPosition];
        state.LastBranch = 1;
    } else {
        state.CurrentAnswer = kb.NoAnswers[state.CurrentPosition];
        state.LastBranch = -1;
    }
    // CurrentRow is now kRows + 1, past the end of rows. It must return to 1, and PageStart go
    // from 1 to 23, before ShowNextQuestion uses them.
    if (r == kRows) {
        state.CurrentRow = 1;
        state.PageStart = static_cast<std::int16_t>(state.PageStart + kRows);
        ClearBoard(view);
    }
    return ShowNextQuestion(view, state, kb);
}

}  // namespace play
