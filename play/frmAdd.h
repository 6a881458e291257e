// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <string>

#include "play/Module1.h"

class QLabel;
class QPushButton;

namespace toolkit {
class TextBox;
}

namespace play {

// The teaching dialog: the player names the object and a question that tells
// it from the wrong guess; Add splices both into the tree and starts a new
// game on a fresh board.
class frmAdd : public QDialog {
    Q_OBJECT
  public:
    explicit frmAdd(Module1& state);

    QLabel* Label1 = nullptr;           // "What was the object?"
    toolkit::TextBox* Text1 = nullptr;  // the object
    QLabel* Label4 = nullptr;           // the note on the object's form, in red
    QLabel* Label2 = nullptr;           // the prompt for the question
    toolkit::TextBox* Text2 = nullptr;  // the question
    QPushButton* Command1 = nullptr;    // Add
    QPushButton* Command2 = nullptr;    // Exit, which Esc presses

  private:
    void Text1_Change();
    void Text2_Change();
    void Text1_LostFocus();
    void Text2_LostFocus();
    void Command1_Click();
    // The Change entry box: an article offered for an object without one.
    void OfferArticle(const std::string& entry);

    // False, after saying so, when the box holds what the list cannot.
    bool Storable(toolkit::TextBox* box);
    // Strips the box's blanks; false when it was empty.
    bool Tidy(toolkit::TextBox* box);

    Module1& state_;
    // The object box's text when it last had its form test: any other text
    // has still to have it. (A text, not a flag, since the box may raise its
    // Change with the same text, as when it refuses a character.)
    QString judgedObject_;
};

}  // namespace play
