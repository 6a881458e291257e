#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "ScriptedBoxes.h"
#include "TestFiles.h"
#include "Windows.h"
#include "play/Module1.h"
#include "play/frmMain2.h"

namespace play {

// The two-record list: "Is it alive?" yes *2 no "a house"; "Does it bark"
// yes "a dog" no "a cat".
inline void FillTaught(knowledge::KnowledgeBase& kb) {
    kb.PositionCount = 2;
    kb.Questions[1] = "Is it alive?";
    kb.YesAnswers[1] = "*2";
    kb.NoAnswers[1] = "a house";
    kb.Questions[2] = "Does it bark";
    kb.YesAnswers[2] = "a dog";
    kb.NoAnswers[2] = "a cat";
}

// A chain: position p asks "Q p", yes leads on to p + 1, no to "object p";
// the last yes answer is the object "the end".
inline void FillChain(knowledge::KnowledgeBase& kb, int length) {
    kb.PositionCount = static_cast<std::int16_t>(length);
    for (int p = 1; p <= length; ++p) {
        kb.Questions[p] = "Q " + std::to_string(p);
        kb.YesAnswers[p] = p < length ? "*" + std::to_string(p + 1) : "the end";
        kb.NoAnswers[p] = "object " + std::to_string(p);
    }
}

using testing_support::AnyWindowOpen;

class BoardTest : public ::testing::Test {
  protected:
    void Open() {
        board = new frmMain2(state);
        ASSERT_TRUE(testing_support::ShowActive(board));
    }
    void TearDown() override {
        if (board)
            board->close();
        testing_support::Flush();
    }

    void ClickYes(int r) { Click(board->Yes[r]); }
    void ClickNo(int r) { Click(board->No[r]); }
    static void Click(QRadioButton* b) { testing_support::ClickNearLeft(b); }
    void Key(char c) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : board.data(),
                        c);
    }

    std::string Caption(int r) const { return board->Label1[r]->text().toStdString(); }
    bool Visible(int r) const { return board->Frame1[r]->isVisible(); }
    bool Bold(int r) const { return board->Label1[r]->font().bold(); }
    int VisibleRows() const {
        int n = 0;
        for (int r = 1; r <= kRows; ++r)
            n += Visible(r);
        return n;
    }

    testing_support::TempWorkDir temp;
    testing_support::ScriptedBoxes boxes;
    Module1 state;
    QPointer<frmMain2> board;
};

}  // namespace play
