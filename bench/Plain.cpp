// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/Plain.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCollator>
#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QStringListModel>
#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "knowledge/ListFile.h"
#include "knowledge/TextHelpers.h"
#include "toolkit/Controls.h"
#include "toolkit/Encoding.h"
#include "toolkit/Twips.h"

namespace bench {

using toolkit::TwipsRect;

// The tables are filled as the lines are found, so a file refused for its line count leaves texts
// behind in kb. PositionCount is set only at the end, once the whole file has been taken.
bool PlainLoad(const std::string& file, knowledge::KnowledgeBase& kb) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    std::string bytes;
    // fstat asks about the file already open, so the file that is checked is the one that is read.
    // The size is bounded before memory is taken for it.
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                         info.st_size <= knowledge::kMaxListBytes;
    if (regular) {
        bytes.resize(static_cast<size_t>(info.st_size));
        const ssize_t got = ::pread(fd, bytes.data(), bytes.size(), 0);
        // A failed read leaves no bytes, and the line count below then refuses the file.
        bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
    }
    ::close(fd);
    if (!regular)
        return false;
    // A line ends at CR LF, at LF or at a lone CR, as the list's format has
    // it: two single-character searches, the next LF kept between lines.
    const std::string_view all(bytes);
    int line = 0;
    size_t lf = 0;
    for (size_t start = 0; start < all.size(); ++line) {
        // Tested before a line is stored: the last one allowed, 3 * kMaxPositions - 1, goes to
        // index kMaxPositions, so the tables need that index.
        if (line == 3 * knowledge::kMaxPositions)
            return false;
        if (lf < start || line == 0)
            lf = std::min(all.find('\n', start), all.size());
        size_t stop = lf;
        size_t next = lf + 1;
        if (const size_t cr = all.substr(start, lf - start).find('\r');
            cr != std::string_view::npos) {
            stop = start + cr;
            // In "a\r\nb" the CR is at 1 and lf at 2, so both are skipped and next is 3. In
            // "a\rb\n" the CR stands alone and next is 2.
            next = stop + 1 == lf ? lf + 1 : stop + 1;
        }
        std::vector<std::string>& table =
            line % 3 == 0 ? kb.Questions : (line % 3 == 1 ? kb.YesAnswers : kb.NoAnswers);
        table[line / 3 + 1].assign(all.substr(start, stop - start));
        start = next;
    }
    // An empty file, or one that ends inside a record of three lines, is refused.
    if (line == 0 || line % 3 != 0)
        return false;
    kb.PositionCount = static_cast<std::int16_t>(line / 3);
    return true;
}

bool PlainSave(const knowledge::KnowledgeBase& kb, const std::string& file) {
    std::string bytes;
    for (int p = 1; p <= kb.PositionCount; ++p)
        for (const std::string* text : {&kb.Questions[p], &kb.YesAnswers[p], &kb.NoAnswers[p]}) {
            // Nothing has been opened yet, so a refusal here leaves the disk as it was.
            if (text->find('\r') != std::string::npos || text->find('\n') != std::string::npos)
                return false;
            bytes += *text;
            bytes += "\r\n";
        }
    const std::string temporary = file + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    size_t written = 0;
    // write may take fewer bytes than it is given, so the rest is offered again.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0)
            break;
        written += static_cast<size_t>(n);
    }
    const bool whole = written == bytes.size() && ::fsync(fd) == 0;
    // close comes first in the test so that it runs even after a failed write. The rename is
    // reached only with every byte flushed; until then the old list stands.
    if (::close(fd) != 0 || !whole || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    const std::string folder = std::filesystem::path(file).parent_path().string();
    const int dir =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The list has already been replaced here: false now means only that the rename is not known
    // to be on the disk.
    const bool flushed = dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0)
        ::close(dir);
    return flushed;
}

QStringList PlainItems(const knowledge::KnowledgeBase& kb, bool objects) {
    QStringList texts;
    for (int p = 1; p <= kb.PositionCount; ++p) {
        if (!objects) {
            if (kb.Questions[p] != "DELETED")
                texts.append(toolkit::FromBytes(knowledge::QuestionCaption(kb.Questions[p])));
            continue;
        }
        for (const std::string* answer : {&kb.YesAnswers[p], &kb.NoAnswers[p]}) {
            // The case is changed before the tests, so the deleted mark is compared as "Deleted"
            // here and as "DELETED" for the raw questions above.
            const std::string text = knowledge::SentenceCase(*answer);
            if (!knowledge::IsReference(text) && text != "Deleted")
                texts.append(toolkit::FromBytes(text));
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Texts that differ only in case compare equal and keep the order of the tables.
    std::stable_sort(texts.begin(), texts.end(), [&collator](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    return texts;
}

PlainLists::PlainLists(const knowledge::KnowledgeBase& kb) : kb_(kb) {
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Display"));
    setFixedSize(toolkit::TwipsSize(7650, 4755));
    setFont(toolkit::FormFont());
    (new QLabel(QStringLiteral("Display the list of:"), this))
        ->setGeometry(TwipsRect(90, 90, 7485, 195));
    questions = new QRadioButton(QStringLiteral("Questions"), this);
    questions->setObjectName(QStringLiteral("Option1"));
    questions->setGeometry(TwipsRect(90, 360, 1635, 195));
    objects = new QRadioButton(QStringLiteral("Objects"), this);
    objects->setObjectName(QStringLiteral("Option2"));
    objects->setGeometry(TwipsRect(90, 630, 1725, 195));
    items_ = new QStringListModel(this);
    list = new QListView(this);
    list->setModel(items_);
    list->setGeometry(TwipsRect(0, 900, 7665, 3765));
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setUniformItemSizes(true);
    // A click toggles both options, one off and one on; the test builds the list once.
    connect(questions, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Fill(false);
    });
    connect(objects, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Fill(true);
    });
    // This must follow the connections: the toggle it causes is what fills the list at opening.
    questions->setChecked(true);
    list->setFocus();
}

void PlainLists::Fill(bool showObjects) {
    items_->setStringList(PlainItems(kb_, showObjects));
    // The new texts reset the model and the current item with it, so it is set again after each
    // fill.
    list->setCurrentIndex(items_->index(0, 0));
}

}  // namespace bench
