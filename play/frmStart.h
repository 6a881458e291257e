// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "play/Module1.h"

class QLabel;
class QPushButton;

namespace play {

// The first window: START counts the run, loads the list and opens the board.
class frmStart : public QWidget {
    Q_OBJECT
  public:
    explicit frmStart(Module1& state);

    QPushButton* Command1 = nullptr;  // START
    QLabel* Label1 = nullptr;         // the program's name, large

  private:
    void Command1_Click();

    Module1& state_;
};

}  // namespace play
