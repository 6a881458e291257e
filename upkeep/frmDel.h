// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "knowledge/FileStamp.h"

class QLabel;
class QPushButton;

namespace toolkit {
class TextBox;
}

namespace upkeep {

// The reset dialog: writes a new one-record list, to take effect at the next
// start. The tables in memory stay as they are.
class frmDel : public QDialog {
    Q_OBJECT
  public:
    frmDel(QWidget* owner, knowledge::ListSeen& seen);

    QLabel* WarningLabel = nullptr;     // the warning, bold
    QLabel* Label1 = nullptr;           // the prompt for the question
    toolkit::TextBox* Text1 = nullptr;  // the question
    QLabel* Label2 = nullptr;           // the prompt for the yes object
    toolkit::TextBox* Text2 = nullptr;  // the yes object
    QLabel* Label3 = nullptr;           // the prompt for the no object
    toolkit::TextBox* Text3 = nullptr;  // the no object
    QLabel* Label4 = nullptr;           // the prompt for the confirmation
    toolkit::TextBox* Text4 = nullptr;  // the confirmation, "I am sure"
    QLabel* Label5 = nullptr;           // "Then click OK, or click CANCEL to abort."
    // Enter presses a focused OK; everywhere else it presses the default, Cancel.
    QPushButton* Command1 = nullptr;  // OK, enabled by the confirmation
    QPushButton* Command2 = nullptr;  // Cancel: the default and the cancel button

  private:
    void Text4_Change();
    void Command1_Click();
    void Command2_Click();

    knowledge::ListSeen& seen_;
};

}  // namespace upkeep
