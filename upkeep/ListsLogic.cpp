// SPDX-License-Identifier: GPL-3.0-or-later
#include "upkeep/ListsLogic.h"

#include <QCollator>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "knowledge/FileStamp.h"

#include "knowledge/TextHelpers.h"
#include "toolkit/Encoding.h"

namespace upkeep {

std::vector<std::string> QuestionItems(const knowledge::KnowledgeBase& kb) {
    std::vector<std::string> items;
    for (int p = 1; p <= kb.PositionCount; ++p)
        if (!knowledge::IsDeletedExactly(kb.Questions[p]))
            items.push_back(knowledge::QuestionCaption(kb.Questions[p]));
    return items;
}

std::vector<std::string> ObjectItems(const knowledge::KnowledgeBase& kb) {
    std::vector<std::string> items;
    for (int p = 1; p <= kb.PositionCount; ++p)
        for (const std::string* answer : {&kb.YesAnswers[p], &kb.NoAnswers[p]}) {
            if (knowledge::IsReference(*answer) ||
                knowledge::IsDeletedInSentenceCase(knowledge::SentenceCase(*answer)))
                continue;
            items.push_back(knowledge::ShownCase(*answer));
        }
    return items;
}

namespace {

// A first (primary) weight for each byte, taken from the collator itself:
// the printable ASCII characters ranked by it, those it finds equal (a and
// A) sharing a weight, and an accented letter given its base letter's
// weight where the collator weighs the two alike at first sight (e and
// \xE9). Bytes without a weight (control characters, and letters such as
// \xE6 that the collator reads as two) leave their texts to the collator
// alone, and so do all texts in a language whose collator the weights
// cannot follow.
class ByteWeights {
  public:
    static constexpr unsigned char kNone = 0;

    explicit ByteWeights(const QCollator& collator) {
        std::vector<unsigned char> printable;
        for (int b = 0x20; b <= 0xFF; ++b)
            if (b < 0x7F || b >= 0xA0)
                printable.push_back(static_cast<unsigned char>(b));
        auto text = [](unsigned char b) { return toolkit::FromBytes(std::string(1, char(b))); };
        // ASCII: ranked and grouped by the collator.
        std::vector<unsigned char> ascii(printable.begin(), printable.begin() + 0x7F - 0x20);
        std::stable_sort(ascii.begin(), ascii.end(), [&](unsigned char a, unsigned char b) {
            return collator.compare(text(a), text(b)) < 0;
        });
        unsigned char weight = 0;
        for (size_t i = 0; i < ascii.size(); ++i) {
            if (i == 0 || collator.compare(text(ascii[i - 1]), text(ascii[i])) != 0) {
                ++weight;
                // Characters ranked apart must differ in their first weight:
                // "Vb" after "wa" would say v and w differ only by accent.
                if (i > 0 && collator.compare(text(ascii[i - 1]) + u'b', text(ascii[i]) + u'a') > 0)
                    return;
            }
            weights_[ascii[i]] = weight;
        }
        // A language that reads two letters as one (Danish aa, Czech ch)
        // ranks them apart from the letters' own places.
        for (char x = 'a'; x <= 'z'; ++x)
            for (char y = 'a'; y <= 'z'; ++y) {
                const QString pair = QString(QChar(x)) + QChar(y);
                if ((y > 'a' && collator.compare(QString(QChar(x)) + QChar(y - 1), pair) >= 0) ||
                    (y < 'z' && collator.compare(pair, QString(QChar(x)) + QChar(y + 1)) >= 0)) {
                    return;
                }
            }
        usable_ = true;
        // Beyond ASCII: the base letter's weight, where "\xE9b" follows
        // "ea" and "eb" follows "\xE9a", which only equal first weights give.
        for (unsigned char b : printable) {
            if (b < 0x80)
                continue;
            const QString decomposed = text(b).normalized(QString::NormalizationForm_D);
            if (decomposed.isEmpty() || decomposed[0].unicode() >= 0x80)
                continue;
            const QString own = text(b);
            const QString base = decomposed.left(1);
            if (collator.compare(own + u'b', base + u'a') > 0 &&
                collator.compare(base + u'b', own + u'a') > 0)
                weights_[b] = weights_[static_cast<unsigned char>(base[0].unicode())];
        }
    }

    // The weights of a text, or false when a byte has none.
    bool Of(const std::string& bytes, std::string& out) const {
        if (!usable_)
            return false;
        out.resize(bytes.size());
        for (size_t i = 0; i < bytes.size(); ++i) {
            const unsigned char w = weights_[static_cast<unsigned char>(bytes[i])];
            if (w == kNone)
                return false;
            out[i] = static_cast<char>(w);
        }
        return true;
    }

  private:
    bool usable_ = false;
    std::array<unsigned char, 256> weights_{};
};

const ByteWeights& WeightsFor(const QLocale& locale, const QCollator& collator) {
    // Made once for each locale the program sorts in.
    static std::map<QString, std::unique_ptr<ByteWeights>> made;
    std::unique_ptr<ByteWeights>& weights = made[locale.name()];
    if (!weights)
        weights = std::make_unique<ByteWeights>(collator);
    return *weights;
}

}  // namespace

QStringList SortedForReading(const std::vector<std::string>& items, const QLocale& locale) {
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const ByteWeights& byteWeights = WeightsFor(locale, collator);

    // The texts, and beside each its weights in one buffer (empty views for
    // the texts that have none).
    const size_t n = items.size();
    std::vector<QString> texts(n);
    std::vector<std::string_view> weights(n);
    std::vector<char> weighed(n);
    std::string buffer;
    std::vector<size_t> starts(n);
    std::string one;
    for (size_t i = 0; i < n; ++i) {
        texts[i] = toolkit::FromBytes(items[i]);
        starts[i] = buffer.size();
        weighed[i] = byteWeights.Of(items[i], one);
        if (weighed[i])
            buffer += one;
    }
    for (size_t i = 0; i < n; ++i)
        if (weighed[i])
            weights[i] = std::string_view(buffer).substr(starts[i], items[i].size());
    auto collated = [&collator](const QString& a, const QString& b) {
        if (a.isEmpty() || b.isEmpty())
            return a.isEmpty() && !b.isEmpty();
        return collator.compare(a, b) < 0;
    };
    // Most pairs differ in their first weights, which a byte comparison
    // finds, most often in the first eight, held as one number; the
    // collator decides the rest. Equal texts keep their order.
    struct Entry {
        std::uint64_t head;  // the first eight weights, the first highest
        std::uint32_t index;
        bool weighed;
    };
    std::vector<Entry> order(n);
    for (size_t i = 0; i < n; ++i) {
        std::uint64_t head = 0;
        for (size_t k = 0; k < 8; ++k)
            head =
                head << 8 | (k < weights[i].size() ? static_cast<unsigned char>(weights[i][k]) : 0);
        order[i] = {head, static_cast<std::uint32_t>(i), weighed[i] != 0};
    }
    std::stable_sort(order.begin(), order.end(), [&](const Entry& a, const Entry& b) {
        if (a.weighed && b.weighed) {
            if (a.head != b.head)
                return a.head < b.head;
            const std::string_view restA =
                weights[a.index].substr(std::min<size_t>(8, weights[a.index].size()));
            const std::string_view restB =
                weights[b.index].substr(std::min<size_t>(8, weights[b.index].size()));
            if (const int c = restA.compare(restB); c != 0)
                return c < 0;
            // The same text again, as a grown list's questions often are.
            if (items[a.index] == items[b.index])
                return false;
        }
        return collated(texts[a.index], texts[b.index]);
    });
    QStringList sorted;
    sorted.reserve(static_cast<qsizetype>(n));
    for (const Entry& entry : order)
        sorted.append(std::move(texts[entry.index]));
    return sorted;
}

namespace {

// Of every text of the tables, each with its length before it, so that no
// two tables of other texts run together alike. The digest takes them a few
// kilobytes at a time: a text at a time would cost more in the taking.
std::uint64_t Fingerprint(const knowledge::KnowledgeBase& kb) {
    knowledge::Digest digest;
    std::array<char, 4096> buffer;
    size_t used = 0;
    auto add = [&](const char* bytes, size_t size) {
        while (size > 0) {
            if (used == buffer.size()) {
                digest.Add(std::string_view(buffer.data(), used));
                used = 0;
            }
            const size_t take = std::min(size, buffer.size() - used);
            std::memcpy(buffer.data() + used, bytes, take);
            used += take;
            bytes += take;
            size -= take;
        }
    };
    const int count = std::clamp<int>(kb.PositionCount, 0, knowledge::kMaxPositions);
    add(reinterpret_cast<const char*>(&count), sizeof count);
    for (int p = 1; p <= count; ++p)
        for (const std::string* text : {&kb.Questions[p], &kb.YesAnswers[p], &kb.NoAnswers[p]}) {
            const auto size = static_cast<std::uint32_t>(text->size());
            add(reinterpret_cast<const char*>(&size), sizeof size);
            add(text->data(), text->size());
        }
    digest.Add(std::string_view(buffer.data(), used));
    return digest.Value();
}

}  // namespace

const QStringList& KeptList::Sorted(const knowledge::KnowledgeBase& kb, const QLocale& locale) {
    const std::uint64_t now = Fingerprint(kb);
    if (!made_ || now != fingerprint_ || locale.name() != locale_) {
        sorted_ = SortedForReading(items_(kb), locale);
        fingerprint_ = now;
        locale_ = locale.name();
        made_ = true;
    }
    return sorted_;
}

}  // namespace upkeep
