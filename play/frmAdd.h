#pragma once

#include <QDialog>

#include "play/Module1.h"

class QKeyEvent;
class QLabel;
class QPushButton;

namespace toolkit {
class TextBox;
}

namespace play {

// After a wrong guess: the teaching dialog, modeless and without owner.
void ShowTeaching(Module1& state);

// The teaching dialog: the player names the object and a question that tells
// it from the wrong guess; Add splices both into the tree and starts a new
// game on a fresh board.
class frmAdd : public QDialog {
    Q_OBJECT
  public:
    explicit frmAdd(Module1& state);

    QLabel* Label1 = nullptr;
    toolkit::TextBox* Text1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label2 = nullptr;
    toolkit::TextBox* Text2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Text1_Change();
    void Text2_Change();
    void Text1_LostFocus();
    void Text2_LostFocus();
    void Command1_Click();

    // Strips the box's blanks; false when it was empty.
    bool Tidy(toolkit::TextBox* box);

    Module1& state_;
};

}  // namespace play
