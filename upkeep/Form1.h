// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "knowledge/KnowledgeBase.h"
#include "upkeep/ListsLogic.h"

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

    QLabel* Label1 = nullptr;         // "Display the list of:"
    QRadioButton* Option1 = nullptr;  // the questions
    QRadioButton* Option2 = nullptr;  // the objects
    // The items, sorted for reading: a view of a list of texts, since an
    // item object for each of 2000 texts would cost more than the texts.
    QListView* List = nullptr;

  private:
    void Form_Load();
    void Option1_Click();
    void Option2_Click();
    void Fill(const QStringList& sorted);

    const knowledge::KnowledgeBase& kb_;
    QStringListModel* items_ = nullptr;
    KeptList questions_{QuestionItems};
    KeptList objects_{ObjectItems};
};

}  // namespace upkeep
