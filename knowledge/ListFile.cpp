// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/ListFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace knowledge {

namespace {

constexpr long kMaxLines = 3L * kMaxPositions;

// Receives the text of each of the first 3000 lines, in one or more pieces.
class LineSink {
  public:
    virtual ~LineSink() = default;
    virtual void Append(long line, std::string_view piece) = 0;
};

// Follows the lines of a list as its bytes arrive, in pieces of any size, and
// decides as soon as the rest cannot change the outcome. Lines end in CR LF,
// a lone LF or a lone CR. It keeps counts only: a line beyond the first 3000
// or an empty one costs nothing.
class LineScanner {
  public:
    explicit LineScanner(LineSink* sink) : sink_(sink) {}

    // False once the outcome is decided: the rest of the bytes are not needed.
    bool Feed(std::string_view bytes) {
        const char* at = bytes.data();
        const char* const end = at + bytes.size();
        if (at < end && pendingCr_ && *at == '\n')
            ++at;  // the LF of a CR LF split between two pieces
        pendingCr_ = false;
        // Each search for CR and for LF is kept until the scan passes it, so a
        // piece with one kind of line end only is still read once.
        auto find = [end](const char* from, char c) {
            const void* hit = std::memchr(from, c, static_cast<size_t>(end - from));
            return hit ? static_cast<const char*>(hit) : end;
        };
        const char* cr = find(at, '\r');
        const char* lf = find(at, '\n');
        while (at < end && !decided_) {
            if (cr < at)
                cr = find(at, '\r');
            if (lf < at)
                lf = find(at, '\n');
            const char* stop = cr < lf ? cr : lf;
            if (stop > at)
                Text(std::string_view(at, static_cast<size_t>(stop - at)));
            if (stop == end || decided_)
                break;
            EndLine();
            at = stop + 1;
            if (*stop == '\r') {
                if (at == end)
                    pendingCr_ = true;
                else if (*at == '\n')
                    ++at;
            }
        }
        return !decided_;
    }

    LoadOutcome Finish() {
        if (!decided_ && textOnLine_)
            EndLine();  // a last line without a line end
        if (decided_)
            return outcome_;
        if (lines_ == 0)
            return Refuse(LoadError::EmptyFile, 0);
        // A file of empty lines only is taken for an empty file, not for
        // records of empty texts.
        if (lastWithText_ == 0)
            return Refuse(LoadError::NoRecord, 1);
        const long records = lines_ / 3;
        if (lastWithText_ > records * 3)
            return Refuse(LoadError::CutRecord, records * 3 + 1);
        return outcome_;
    }

    // The records of a file that Finish() found good.
    long Records() const { return lines_ / 3; }

  private:
    void Text(std::string_view piece) {
        const long line = lines_ + 1;
        textOnLine_ = true;
        if (line > kMaxLines) {
            Refuse(LoadError::TooManyRecords, kMaxLines + 1);
            return;
        }
        if (sink_)
            sink_->Append(line, piece);
    }

    void EndLine() {
        ++lines_;
        if (textOnLine_)
            lastWithText_ = lines_;
        textOnLine_ = false;
        // A whole record of empty lines after record 1000 is a record too.
        if (lines_ >= kMaxLines + 3 && lastWithText_ > 0)
            Refuse(LoadError::TooManyRecords, kMaxLines + 1);
    }

    LoadOutcome Refuse(LoadError error, long line) {
        decided_ = true;
        outcome_.error = error;
        outcome_.line = line;
        return outcome_;
    }

    LineSink* sink_;
    long lines_ = 0;         // lines ended so far
    long lastWithText_ = 0;  // the last of them that holds any text
    bool textOnLine_ = false;
    bool pendingCr_ = false;
    bool decided_ = false;
    LoadOutcome outcome_;
};

// The texts of the lines as they arrive, moved into the tables only once the
// whole file has been found good.
class TableSink : public LineSink {
  public:
    void Append(long line, std::string_view piece) override {
        const long index = line - 1;
        Table(index % 3)[static_cast<size_t>(index / 3 + 1)].append(piece);
    }

    void MoveInto(KnowledgeBase& kb, long records) {
        for (long p = 1; p <= records; ++p) {
            const size_t i = static_cast<size_t>(p);
            kb.Questions[i].swap(questions_[i]);
            kb.YesAnswers[i].swap(yes_[i]);
            kb.NoAnswers[i].swap(no_[i]);
        }
        kb.PositionCount = static_cast<std::int16_t>(records);
    }

  private:
    std::vector<std::string>& Table(long which) {
        return which == 0 ? questions_ : which == 1 ? yes_ : no_;
    }

    std::vector<std::string> questions_ = std::vector<std::string>(kTableSize);
    std::vector<std::string> yes_ = std::vector<std::string>(kTableSize);
    std::vector<std::string> no_ = std::vector<std::string>(kTableSize);
};

struct Scanned {
    LoadOutcome outcome;
    long records = 0;
};

Scanned Finished(LineScanner& scanner) {
    Scanned out{scanner.Finish()};
    out.records = scanner.Records();
    return out;
}

Scanned Scan(std::string_view bytes, LineSink* sink) {
    LineScanner scanner(sink);
    scanner.Feed(bytes);
    return Finished(scanner);
}

// What a file that is not a regular one is, for the player.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe (FIFO)";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    return "a special file";
}

LoadOutcome NotRegular(const std::filesystem::path& file, mode_t mode) {
    LoadOutcome out;
    out.error = LoadError::NotRegularFile;
    struct stat link {};
    const bool isLink = ::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    out.reason = std::string(isLink ? "a symbolic link to " : "") + KindOf(mode);
    return out;
}

LoadOutcome CannotOpen(int error) {
    LoadOutcome out;
    out.error = LoadError::CannotOpen;
    out.reason = std::strerror(error);
    return out;
}

// Closes the descriptor however the load ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

// One pass over the open file, from its start, in pieces of 64 kB. A file
// that grows past the limit while it is read is refused as too large.
Scanned ScanFile(int fd, LineSink* sink) {
    constexpr size_t kPiece = 64 * 1024;
    const std::unique_ptr<char[]> buffer(new char[kPiece]);
    LineScanner scanner(sink);
    std::int64_t offset = 0;
    for (;;) {
        const ssize_t got = ::pread(fd, buffer.get(), kPiece, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {CannotOpen(errno)};
        if (got == 0)
            break;
        offset += got;
        if (offset > kMaxListBytes) {
            LoadOutcome out;
            out.error = LoadError::TooLarge;
            out.size = offset;
            return {out};
        }
        if (!scanner.Feed(std::string_view(buffer.get(), static_cast<size_t>(got))))
            break;
    }
    return Finished(scanner);
}

// Up to 1 MiB is scanned once, its texts kept as they come: a refusal then
// costs at most that. More is first scanned keeping nothing, so that a
// refused file costs no memory, and a second scan fills the tables and
// decides, should the file have changed in between.
constexpr std::int64_t kOneScanBytes = std::int64_t{1} << 20;

template <typename ScanFn>
LoadOutcome Fill(KnowledgeBase& kb, std::int64_t size, ScanFn scan) {
    if (size > kOneScanBytes) {
        if (const Scanned first = scan(nullptr); !first.outcome.ok())
            return first.outcome;
    }
    TableSink tables;
    const Scanned filled = scan(&tables);
    if (filled.outcome.ok())
        tables.MoveInto(kb, filled.records);
    return filled.outcome;
}

}  // namespace

LoadOutcome ParseKnowledgeBase(std::string_view bytes, KnowledgeBase& kb) {
    return Fill(kb, static_cast<std::int64_t>(bytes.size()),
                [bytes](LineSink* sink) { return Scan(bytes, sink); });
}

LoadOutcome LoadKnowledgeBase(KnowledgeBase& kb, const std::filesystem::path& file) {
    // Anything but a regular file is refused unopened: opening a device can
    // have effects of its own, and a pipe or a device never ends.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0)
        return CannotOpen(errno);
    if (!S_ISREG(info.st_mode))
        return NotRegular(file, info.st_mode);
    // It may have been swapped since: the open never waits (as it would for a
    // pipe without a writer) and what was opened is checked again.
    const Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (in.fd < 0)
        return CannotOpen(errno);
    if (::fstat(in.fd, &info) != 0)
        return CannotOpen(errno);
    if (!S_ISREG(info.st_mode))
        return NotRegular(file, info.st_mode);
    if (info.st_size > kMaxListBytes) {
        LoadOutcome out;
        out.error = LoadError::TooLarge;
        out.size = info.st_size;
        return out;
    }

    return Fill(kb, info.st_size, [&in](LineSink* sink) { return ScanFile(in.fd, sink); });
}

namespace {

// The positions a save writes: 1 to PositionCount, within the tables.
int PositionsToWrite(const KnowledgeBase& kb) {
    return kb.PositionCount < 0 ? 0 : std::min<int>(kb.PositionCount, kMaxPositions);
}

}  // namespace

std::string SerializeKnowledgeBase(const KnowledgeBase& kb) {
    std::string out;
    const int count = PositionsToWrite(kb);
    size_t size = 0;
    for (int p = 1; p <= count; ++p)
        size += kb.Questions[p].size() + kb.YesAnswers[p].size() + kb.NoAnswers[p].size() + 6;
    out.reserve(size);
    for (int p = 1; p <= count; ++p) {
        for (const std::string* text : {&kb.Questions[p], &kb.YesAnswers[p], &kb.NoAnswers[p]}) {
            out += *text;
            out += "\r\n";
        }
    }
    return out;
}

SaveOutcome SaveKnowledgeBase(const KnowledgeBase& kb, const std::filesystem::path& file) {
    // A line break inside a text would split it into lines of its own: the
    // list would read back as other records, or not at all.
    for (int p = 1, count = PositionsToWrite(kb); p <= count; ++p) {
        const struct {
            const std::string& text;
            const char* name;
        } texts[] = {{kb.Questions[p], "question"},
                     {kb.YesAnswers[p], "yes answer"},
                     {kb.NoAnswers[p], "no answer"}};
        for (const auto& t : texts) {
            if (t.text.find_first_of("\r\n") == std::string::npos)
                continue;
            SaveOutcome out;
            out.status = SaveStatus::Failed;
            out.refusal = SaveRefusal::LineBreak;
            out.position = p;
            out.reason = "The " + std::string(t.name) + " of position " + std::to_string(p) +
                         " holds a line break, which a list cannot hold; nothing was written.";
            return out;
        }
    }
    SaveOutcome out;
    static_cast<WriteOutcome&>(out) = WriteFileAtomically(file, SerializeKnowledgeBase(kb), "list");
    return out;
}

}  // namespace knowledge
