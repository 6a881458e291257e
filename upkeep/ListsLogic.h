// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdint>
#include <string>
#include <vector>

#include "knowledge/KnowledgeBase.h"

namespace upkeep {

// The lists window's texts, in the context "Form1".
inline constexpr const char* kListsCaption = QT_TRANSLATE_NOOP("Form1", "Display");
inline constexpr const char* kListsLabel = QT_TRANSLATE_NOOP("Form1", "Display the list of:");
inline constexpr const char* kQuestionsOption = QT_TRANSLATE_NOOP("Form1", "Questions");
inline constexpr const char* kObjectsOption = QT_TRANSLATE_NOOP("Form1", "Objects");

// Every question of positions 1 to PositionCount as the board shows it, in
// position order. Only a question stored exactly as "DELETED" is left out.
std::vector<std::string> QuestionItems(const knowledge::KnowledgeBase& kb);

// Every object: the yes answer, then the no answer, of each position, in
// sentence case (the language's ShownCase). References and anything that
// reads "Deleted" once in sentence case are left out; duplicates stay.
std::vector<std::string> ObjectItems(const knowledge::KnowledgeBase& kb);

// The texts a list box shows, in the order a reader expects: the locale's
// collation with case ignored, the empty item first, equal items in the
// order they came.
QStringList SortedForReading(const std::vector<std::string>& items,
                             const QLocale& locale = QLocale());

// One list's texts (QuestionItems or ObjectItems) sorted for reading, kept
// while the tables' texts and the locale stay as they were: a click shows
// the tables as they stand then, and costs a fingerprint of their texts
// when they have not changed.
class KeptList {
  public:
    using Items = std::vector<std::string> (*)(const knowledge::KnowledgeBase&);
    explicit KeptList(Items items) : items_(items) {}

    const QStringList& Sorted(const knowledge::KnowledgeBase& kb,
                              const QLocale& locale = QLocale());

  private:
    Items items_;
    bool made_ = false;
    std::uint64_t fingerprint_ = 0;
    QString locale_;
    QStringList sorted_;
};

}  // namespace upkeep
