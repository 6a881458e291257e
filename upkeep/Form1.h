#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "knowledge/KnowledgeBase.h"

class QLabel;
class QListView;
class QRadioButton;
class QStringListModel;

namespace upkeep {

// The lists window: every question or every object, sorted, for reading.
class Form1 : public QDialog {
    Q_OBJECT
  public:
    explicit Form1(const knowledge::KnowledgeBase& kb);

    QLabel* Label1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    // A view of a list of texts: an item object for each of 2000 texts
    // would cost more than the texts themselves.
    QListView* List = nullptr;

  protected:
    // No cancel button: only the close box closes the window.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Form_Load();
    void Option1_Click();
    void Option2_Click();
    void Fill(const std::vector<std::string>& items);

    const knowledge::KnowledgeBase& kb_;
    QStringListModel* items_ = nullptr;
};

}  // namespace upkeep
