#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "knowledge/KnowledgeBase.h"

class QLabel;
class QListWidget;
class QRadioButton;

namespace upkeep {

// The lists window: every question or every object, sorted, for reading.
class Form1 : public QDialog {
    Q_OBJECT
  public:
    explicit Form1(const knowledge::KnowledgeBase& kb);

    QLabel* Label1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QListWidget* List = nullptr;

  protected:
    // No cancel button: only the close box closes the window.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Form_Load();
    void Option1_Click();
    void Option2_Click();
    void Fill(const std::vector<std::string>& items);

    const knowledge::KnowledgeBase& kb_;
};

}  // namespace upkeep
