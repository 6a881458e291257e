// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <cstdint>

#include "knowledge/FileStamp.h"
#include "knowledge/KnowledgeBase.h"
#include "upkeep/ViewLogic.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

namespace toolkit {
class Announcer;
}

namespace upkeep {

// The record editor: one record at a time, by its position number. Edits go
// straight into the tables; every closing saves the list.
class frmView : public QDialog {
    Q_OBJECT
  public:
    frmView(QWidget* owner, knowledge::KnowledgeBase& kb, knowledge::ListSeen& seen);

    QLabel* Label1 = nullptr;          // "Position number: " and the number
    QSlider* Slider1 = nullptr;        // the position
    QGroupBox* Frame1 = nullptr;       // "Question:"
    QLabel* Label2 = nullptr;          // the question
    QGroupBox* Frame2 = nullptr;       // "Yes Answer"
    QLabel* Label3 = nullptr;          // the yes answer
    QGroupBox* Frame3 = nullptr;       // "No Answer"
    QLabel* Label4 = nullptr;          // the no answer
    QPushButton* Command1 = nullptr;   // Return to the program
    QPushButton* Command2 = nullptr;   // Go to 'yes' position
    QPushButton* Command3 = nullptr;   // Go to 'no' position
    QPushButton* Command4 = nullptr;   // Edit question
    QPushButton* Command5 = nullptr;   // Edit 'yes' answer
    QPushButton* Command6 = nullptr;   // Edit 'no' answer
    QPushButton* Command7 = nullptr;   // Up one position
    QPushButton* Command8 = nullptr;   // Down one position
    QPushButton* Command9 = nullptr;   // Re-select position
    QPushButton* Command10 = nullptr;  // Find, always disabled
    QPushButton* Command11 = nullptr;  // Search again, always disabled
    QPushButton* Command12 = nullptr;  // Back in thread
    // Says each newly shown position and its question to a screen reader.
    toolkit::Announcer* Announcer = nullptr;

    std::int16_t ShownPosition = 1;
    std::int16_t ParentPosition = 0;

    void ShowPosition();

    // Every way of closing (Return, the close box, close()) ends here.
    void done(int result) override;

  private:
    void Form_Load();
    void Form_Unload();
    void MoveTo(std::int16_t position);
    void GoTo(const std::string& reference);
    void Edit(Field field);
    void Command9_Click();
    void Slider1_Scroll(int value);
    void Slider1_Change(int value);

    knowledge::KnowledgeBase& kb_;
    knowledge::ListSeen& seen_;
    bool unloaded_ = false;
    // The redraw follows a box that has just closed.
    bool backFromBox_ = false;
};

}  // namespace upkeep
