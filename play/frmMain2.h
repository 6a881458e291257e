// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

#include "play/BoardLogic.h"
#include "play/Module1.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QRadioButton;

namespace toolkit {
class KeyPreview;
}

namespace play {

// The question board: 22 rows a page, one question per row.
class frmMain2 : public QWidget {
    Q_OBJECT
  public:
    explicit frmMain2(Module1& state);

    // Control arrays, indexed by row 1..22 (slot 0 unused).
    std::array<QFrame*, kRows + 1> Frame1{};     // the row, holding the three below
    std::array<QRadioButton*, kRows + 1> Yes{};  // the answer Yes
    std::array<QRadioButton*, kRows + 1> No{};   // the answer No
    std::array<QLabel*, kRows + 1> Label1{};     // the question or the guess

    QMenuBar* menuBar = nullptr;
    QMenu* mnuNarf = nullptr;    // "Menu"
    QAction* mnuEdit = nullptr;  // the record editor (F1)
    QAction* mnuShow = nullptr;  // the lists window (F2)
    QAction* mnuDel = nullptr;   // the reset dialog
    QAction* mnuExit = nullptr;  // Exit

    void ResetBoard();

  private:
    void Answer(int r, bool yes);
    bool KeyPress(QChar c);
    void mnuEdit_Click();
    void mnuShow_Click();
    void mnuDel_Click();
    void Render();
    void FocusCurrentRow();
    void ReturnFocus();

    Module1& state_;
    BoardView view_;
    bool rendering_ = false;
    // What a screen reader calls each answer, %1 the question it answers.
    const QString yesName_;
    const QString noName_;
};

}  // namespace play
