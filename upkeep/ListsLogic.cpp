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

std::vector<std::string> SortedForReading(std::vector<std::string> items, const QLocale& locale) {
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Collate in Unicode, once per item rather than once per comparison.
    std::vector<std::pair<QString, std::string>> keyed;
    keyed.reserve(items.size());
    for (std::string& item : items)
        keyed.emplace_back(toolkit::FromBytes(item), std::move(item));
    std::stable_sort(keyed.begin(), keyed.end(), [&collator](const auto& a, const auto& b) {
        if (a.first.isEmpty() || b.first.isEmpty())
            return a.first.isEmpty() && !b.first.isEmpty();
        return collator.compare(a.first, b.first) < 0;
    });
    items.clear();
    for (auto& [text, bytes] : keyed)
        items.push_back(std::move(bytes));
    return items;
}

}  // namespace upkeep
