#pragma once

#include <QDialog>
#include <cstdint>

#include "knowledge/FileStamp.h"
#include "knowledge/KnowledgeBase.h"
#include "upkeep/ViewLogic.h"

class QGroupBox;
class QKeyEvent;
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
    frmView(QWidget* owner, knowledge::KnowledgeBase& kb, knowledge::ListSeen* seen = nullptr);

    QLabel* Label1 = nullptr;
    QSlider* Slider1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command11 = nullptr;
    QPushButton* Command12 = nullptr;
    // Says each newly shown position and its question to a screen reader.
    toolkit::Announcer* Announcer = nullptr;

    std::int16_t ShownPosition = 1;
    std::int16_t ParentPosition = 0;

    void ShowPosition();

    // Every way of closing (Return, the close box, close()) ends here.
    void done(int result) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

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
    knowledge::ListSeen* seen_;
    bool unloaded_ = false;
};

}  // namespace upkeep
