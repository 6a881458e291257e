// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "knowledge/KnowledgeBase.h"
#include "play/Module1.h"

// The question board's decisions, on plain data: which rows show, which is
// bold, which answer is selected and what each row reads. frmMain2 draws
// this and turns the outcomes into boxes and windows.
namespace play {

struct RowView {
    bool visible = false;
    bool bold = false;
    bool yes = false;
    bool no = false;
    std::string caption;
};

struct BoardView {
    std::array<RowView, kRows + 1> rows;  // 1-based, as the rows are numbered
};

enum class Outcome {
    Shown,             // the next question or a guess is on the board
    RightGuess,        // Yes on a guess row
    WrongGuess,        // No on a guess row
    TooManyQuestions,  // the answer would lead to question number 201
    BadReference,      // the path met a reference to no position of the list
};

struct AnswerOutcome {
    Outcome outcome = Outcome::Shown;
    std::string reference;  // the offending answer, for BadReference
};

bool IsGuessCaption(const std::string& caption);
std::string GuessCaption(const std::string& object);

void ResetBoard(BoardView& view, BoardState& state, const knowledge::KnowledgeBase& kb);
void ClearBoard(BoardView& view);
AnswerOutcome ShowNextQuestion(BoardView& view, BoardState& state,
                               const knowledge::KnowledgeBase& kb);
// The Click of Yes(r) (yes true) or No(r) on row r.
AnswerOutcome AnswerRow(BoardView& view, BoardState& state, const knowledge::KnowledgeBase& kb,
                        int r, bool yes);

}  // namespace play
