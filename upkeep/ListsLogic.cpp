#include "upkeep/ListsLogic.h"

#include <QCollator>
#include <QString>
#include <algorithm>
#include <numeric>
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

namespace {

// The reading order of the texts, as their indexes. (Collation keys made
// once per text were measured slower than comparing the texts themselves.)
std::vector<size_t> ReadingOrder(const std::vector<QString>& texts, const QLocale& locale) {
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<size_t> order(texts.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (texts[a].isEmpty() || texts[b].isEmpty())
            return texts[a].isEmpty() && !texts[b].isEmpty();
        return collator.compare(texts[a], texts[b]) < 0;
    });
    return order;
}

std::vector<QString> Unicode(const std::vector<std::string>& items) {
    std::vector<QString> texts;
    texts.reserve(items.size());
    for (const std::string& item : items)
        texts.push_back(toolkit::FromBytes(item));
    return texts;
}

}  // namespace

std::vector<std::string> SortedForReading(std::vector<std::string> items, const QLocale& locale) {
    std::vector<std::string> out;
    out.reserve(items.size());
    for (size_t i : ReadingOrder(Unicode(items), locale))
        out.push_back(std::move(items[i]));
    return out;
}

QStringList SortedTextsForReading(const std::vector<std::string>& items, const QLocale& locale) {
    std::vector<QString> texts = Unicode(items);
    QStringList out;
    out.reserve(static_cast<qsizetype>(texts.size()));
    for (size_t i : ReadingOrder(texts, locale))
        out.append(std::move(texts[i]));
    return out;
}

}  // namespace upkeep
