#include "upkeep/ListsLogic.h"

#include <QCollator>
#include <QString>
#include <algorithm>
#include <utility>

#include "knowledge/TextHelpers.h"
#include "toolkit/Encoding.h"

namespace upkeep {

std::vector<std::string> QuestionItems(const knowledge::KnowledgeBase& kb) {
    std::vector<std::string> items;
    for (int p = 1; p <= kb.PositionCount; ++p)
        if (kb.Questions[p] != "DELETED")
            items.push_back(knowledge::QuestionCaption(kb.Questions[p]));
    return items;
}

std::vector<std::string> ObjectItems(const knowledge::KnowledgeBase& kb) {
    std::vector<std::string> items;
    for (int p = 1; p <= kb.PositionCount; ++p)
        for (const std::string* answer : {&kb.YesAnswers[p], &kb.NoAnswers[p]}) {
            std::string s = knowledge::SentenceCase(*answer);
            if (knowledge::IsReference(s) || s == "Deleted")
                continue;
            items.push_back(std::move(s));
        }
    return items;
}

QStringList SortedForReading(const std::vector<std::string>& items, const QLocale& locale) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items)
        texts.append(toolkit::FromBytes(item));
    // Collation keys made once per text were measured slower than comparing
    // the texts themselves.
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(texts.begin(), texts.end(), [&collator](const QString& a, const QString& b) {
        if (a.isEmpty() || b.isEmpty())
            return a.isEmpty() && !b.isEmpty();
        return collator.compare(a, b) < 0;
    });
    return texts;
}

}  // namespace upkeep
