// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "play/Module1.h"
#include "play/frmMain2.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Windows.h"

namespace play {

using testing_support::AnyWindowOpen;
using testing_support::FillChain;
using testing_support::FillTwoRecords;

// Drives a real board window from a test: the test fills state.kb, calls Open, then clicks or
// types answers and reads back the rows, which count from 1.
class BoardTest : public ::testing::Test {
  protected:
    void Open() {
        board = new frmMain2(state);
        // A failure here returns from Open only; the calling test runs on.
        ASSERT_TRUE(testing_support::ShowActive(board));
    }
    void TearDown() override {
        // Null when a test has already closed the board and it was deleted.
        if (board)
            board->close();
        testing_support::Flush();
    }

    void ClickYes(int r) { Click(board->Yes[r]); }
    void ClickNo(int r) { Click(board->No[r]); }
    static void Click(QRadioButton* b) { testing_support::ClickNearLeft(b); }
    void Key(char c) {
        // Typed keys go to the focused widget, or to the board when nothing has focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : board.data(),
                        c);
    }

    std::string Caption(int r) const { return board->Label1[r]->text().toStdString(); }
    // False for every row while the board itself is hidden.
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
    // Does not own the board; turns null when the board is destroyed.
    QPointer<frmMain2> board;
};

}  // namespace play
