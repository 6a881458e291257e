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
    explicit frmDel(QWidget* owner, knowledge::ListSeen* seen = nullptr);

    QLabel* WarningLabel = nullptr;
    QLabel* Label1 = nullptr;
    toolkit::TextBox* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    toolkit::TextBox* Text2 = nullptr;
    QLabel* Label3 = nullptr;
    toolkit::TextBox* Text3 = nullptr;
    QLabel* Label4 = nullptr;
    toolkit::TextBox* Text4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

  protected:
    // Enter presses a focused OK; everywhere else it presses the default, Cancel.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Text4_Change();
    void Command1_Click();
    void Command2_Click();

    knowledge::ListSeen* seen_;
};

}  // namespace upkeep
