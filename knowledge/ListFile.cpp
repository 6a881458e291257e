// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/ListFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "knowledge/Messages.h"

namespace knowledge {

namespace {

constexpr long kMaxLines = 3L * kMaxPositions;

// The line ends (CR and LF) of some bytes, found 64 bytes at a time as the
// bits of one number: a line then costs a step to its end's bit. A search
// for CR and one for LF at every line, as short as a list's lines are, cost
// more in setting out and in mispredicted branches than in searching (the
// load took a seventh longer so).
class LineEnds {
  public:
    LineEnds(const char* begin, const char* end) : block_(begin), end_(end) { Look(); }

    // The first line end from at on, or end when there is none.
    const char* From(const char* at) {
        if (at - block_ < kBlock)
            bits_ &= ~std::uint64_t{0} << (at - block_);
        else
            bits_ = 0;
        while (bits_ == 0) {
            if (end_ - block_ <= kBlock)
                return end_;
            block_ += kBlock;
            Look();
            if (at > block_)
                bits_ &= at - block_ < kBlock ? ~std::uint64_t{0} << (at - block_) : 0;
        }
        return block_ + std::countr_zero(bits_);
    }

  private:
    static constexpr std::ptrdiff_t kBlock = 64;

    void Look() {
        bits_ = 0;
        const std::ptrdiff_t size = std::min(kBlock, end_ - block_);
        std::ptrdiff_t i = 0;
#if defined(__SSE2__)
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i lf = _mm_set1_epi8('\n');
        for (; i + 16 <= size; i += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block_ + i));
            const auto hits = static_cast<unsigned>(_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf))));
            bits_ |= std::uint64_t{hits} << i;
        }
#endif
        for (; i < size; ++i)
            if (block_[i] == '\r' || block_[i] == '\n')
                bits_ |= std::uint64_t{1} << i;
    }

    const char* block_;
    const char* const end_;
    std::uint64_t bits_ = 0;
};

// Follows the lines of a list as its bytes arrive, in pieces of any size, and
// decides as soon as the rest cannot change the outcome. Lines end in CR LF,
// a lone LF or a lone CR. It keeps counts only: a line beyond the first 3000
// or an empty one costs nothing. Sink receives the text of each of the first
// 3000 lines, in one or more pieces (Append(line, piece)).
template <typename Sink>
class LineScanner {
  public:
    explicit LineScanner(Sink& sink) : sink_(sink) {}

    // False once the outcome is decided: the rest of the bytes are not needed.
    bool Feed(std::string_view bytes) {
        const char* at = bytes.data();
        const char* const end = at + bytes.size();
        if (at < end && pendingCr_ && *at == '\n')
            ++at;  // the LF of a CR LF split between two pieces
        pendingCr_ = false;
        LineEnds ends(at, end);
        while (at < end && !decided_) {
            const char* stop = ends.From(at);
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
        sink_.Append(line, piece);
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

    Sink& sink_;
    long lines_ = 0;         // lines ended so far
    long lastWithText_ = 0;  // the last of them that holds any text
    bool textOnLine_ = false;
    bool pendingCr_ = false;
    bool decided_ = false;
    LoadOutcome outcome_;
};

// The texts of the lines as they arrive, put into the tables only once the
// whole file has been found good. Texts read piece by piece into one buffer
// are kept as strings of their own; bytes that stay in memory while they are
// scanned are only pointed at, and copied once, into the tables.
template <typename Text>
class LineTexts {
  public:
    // bytes: how many the file holds, for the room made at the first text.
    explicit LineTexts(std::int64_t bytes) : bytes_(bytes) {}

    void Append(long line, std::string_view piece) {
        // Room for the lines that bytes of this size can hold (a line with
        // text takes two at least), up to the lines that are kept.
        if (texts_.capacity() == 0)
            texts_.reserve(static_cast<size_t>(std::min<std::int64_t>(kMaxLines, bytes_ / 2 + 1)));
        const size_t index = static_cast<size_t>(line - 1);
        while (texts_.size() <= index)
            texts_.emplace_back();  // and the empty lines before it
        Extend(texts_[index], piece);
    }

    void MoveInto(KnowledgeBase& kb, long records) {
        size_t line = 0;
        for (long p = 1; p <= records; ++p)
            for (std::vector<std::string>* table : {&kb.Questions, &kb.YesAnswers, &kb.NoAnswers}) {
                std::string& into = (*table)[static_cast<size_t>(p)];
                if (line < texts_.size())
                    Put(into, texts_[line]);
                else
                    into.clear();  // an empty line at the end of the file
                ++line;
            }
        kb.PositionCount = static_cast<std::int16_t>(records);
    }

  private:
    static void Extend(std::string& text, std::string_view piece) { text.append(piece); }
    // Bytes scanned in one go hand over each line's text in one piece.
    static void Extend(std::string_view& text, std::string_view piece) { text = piece; }
    static void Put(std::string& into, std::string& text) { into.swap(text); }
    static void Put(std::string& into, std::string_view text) { into.assign(text); }

    std::int64_t bytes_;
    std::vector<Text> texts_;
};

template <typename Text>
LoadOutcome Decide(LineScanner<LineTexts<Text>>& scanner, LineTexts<Text>& texts,
                   KnowledgeBase& kb) {
    const LoadOutcome out = scanner.Finish();
    if (out.ok())
        texts.MoveInto(kb, scanner.Records());
    return out;
}

// Bytes that are all in memory, scanned once where they lie.
LoadOutcome ScanInPlace(std::string_view bytes, KnowledgeBase& kb) {
    LineTexts<std::string_view> texts(static_cast<std::int64_t>(bytes.size()));
    LineScanner<LineTexts<std::string_view>> scanner(texts);
    scanner.Feed(bytes);
    return Decide(scanner, texts, kb);
}

// What a file that is not a regular one is, and what a link to one is.
struct Kind {
    Text plain;
    Text link;
};

Kind KindTexts(mode_t mode) {
    if (S_ISDIR(mode))
        return {KNOWLEDGE_TEXT("ListFile", "a folder"),
                KNOWLEDGE_TEXT("ListFile", "a symbolic link to a folder")};
    if (S_ISFIFO(mode))
        return {KNOWLEDGE_TEXT("ListFile", "a named pipe (FIFO)"),
                KNOWLEDGE_TEXT("ListFile", "a symbolic link to a named pipe (FIFO)")};
    if (S_ISSOCK(mode))
        return {KNOWLEDGE_TEXT("ListFile", "a socket"),
                KNOWLEDGE_TEXT("ListFile", "a symbolic link to a socket")};
    if (S_ISCHR(mode))
        return {KNOWLEDGE_TEXT("ListFile", "a character device"),
                KNOWLEDGE_TEXT("ListFile", "a symbolic link to a character device")};
    if (S_ISBLK(mode))
        return {KNOWLEDGE_TEXT("ListFile", "a block device"),
                KNOWLEDGE_TEXT("ListFile", "a symbolic link to a block device")};
    return {KNOWLEDGE_TEXT("ListFile", "a special file"),
            KNOWLEDGE_TEXT("ListFile", "a symbolic link to a special file")};
}

}  // namespace

const char* KindOf(mode_t mode) {
    return KindTexts(mode).plain.source;
}

namespace {

LoadOutcome NotRegular(const std::filesystem::path& file, mode_t mode) {
    LoadOutcome out;
    out.error = LoadError::NotRegularFile;
    struct stat link {};
    const bool isLink = ::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    const Kind kind = KindTexts(mode);
    out.said.pattern = isLink ? kind.link : kind.plain;
    out.reason = out.said.English();
    return out;
}

LoadOutcome CannotOpen(int error) {
    LoadOutcome out;
    out.error = error == ENOENT ? LoadError::Missing : LoadError::CannotOpen;
    out.reason = std::strerror(error);
    return out;
}

LoadOutcome TooLarge(std::int64_t size) {
    LoadOutcome out;
    out.error = LoadError::TooLarge;
    out.size = size;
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

// What one read into a buffer brought.
struct Filled {
    size_t size = 0;
    bool atEnd = false;  // the file ended within the buffer
    int error = 0;
};

// Reads from offset until the buffer is full or the file ends.
Filled Fill(const ReadPieces& how, int fd, char* into, size_t room, std::int64_t offset) {
    const auto read = how.pread ? how.pread : &::pread;
    Filled out;
    while (out.size < room) {
        const ssize_t got = read(fd, into + out.size, room - out.size,
                                 static_cast<off_t>(offset + static_cast<std::int64_t>(out.size)));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            out.error = errno;
            return out;
        }
        if (got == 0) {
            out.atEnd = true;
            return out;
        }
        out.size += static_cast<size_t>(got);
    }
    return out;
}

// Reads the open file once, from its start, adding every byte to digest,
// and hands the bytes to take: all at once when the file ends within the
// first piece (whole), else piece by piece as they come, until take returns
// false. A file that grows past the limit while it is read is refused with
// the size it has grown to.
template <typename Take>
LoadOutcome ReadOnce(const ReadPieces& how, int fd, std::int64_t size, Digest& digest, Take take) {
    const size_t piece = std::max<size_t>(how.piece, 1);
    // One byte more than the file holds, so that its end is seen at once.
    size_t room =
        static_cast<size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(piece), size + 1));
    std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(room);
    for (std::int64_t offset = 0;;) {
        const Filled got = Fill(how, fd, buffer.get(), room, offset);
        if (got.error)
            return CannotOpen(got.error);
        const bool whole = offset == 0 && got.atEnd;
        offset += static_cast<std::int64_t>(got.size);
        if (offset > kMaxListBytes) {
            struct stat now {};
            return TooLarge(::fstat(fd, &now) == 0 ? std::max<std::int64_t>(now.st_size, offset)
                                                   : offset);
        }
        const std::string_view bytes(buffer.get(), got.size);
        digest.Add(bytes);
        if (!take(bytes, whole) || got.atEnd)
            return LoadOutcome{};
        if (room < piece) {  // it grew since it was opened
            room = piece;
            buffer = std::make_unique_for_overwrite<char[]>(room);
        }
    }
}

// The list read once: a file that ends within the first piece is scanned in
// place, a longer one piece by piece as it comes.
LoadOutcome ReadList(const ReadPieces& how, int fd, std::int64_t size, KnowledgeBase& kb,
                     Digest& digest) {
    LineTexts<std::string> texts(size);
    LineScanner<LineTexts<std::string>> scanner(texts);
    std::optional<LoadOutcome> inPlace;
    const LoadOutcome read =
        ReadOnce(how, fd, size, digest, [&](std::string_view bytes, bool whole) {
            if (!whole)
                return scanner.Feed(bytes);
            inPlace = ScanInPlace(bytes, kb);
            return false;
        });
    if (!read.ok())
        return read;
    return inPlace ? *inPlace : Decide(scanner, texts, kb);
}

// Opens a list to read it, or says why not. Anything but a regular file is
// refused unopened: opening a device can have effects of its own, and a pipe
// or a device never ends. It may have been swapped since: the open never
// waits (as it would for a pipe without a writer) and what was opened is
// checked again. info is then what the descriptor holds.
LoadOutcome Open(const std::filesystem::path& file, Descriptor& in, struct stat& info) {
    if (::stat(file.c_str(), &info) != 0)
        return CannotOpen(errno);
    if (!S_ISREG(info.st_mode))
        return NotRegular(file, info.st_mode);
    in.fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (in.fd < 0)
        return CannotOpen(errno);
    if (::fstat(in.fd, &info) != 0)
        return CannotOpen(errno);
    if (!S_ISREG(info.st_mode))
        return NotRegular(file, info.st_mode);
    if (info.st_size > kMaxListBytes)
        return TooLarge(info.st_size);
    return LoadOutcome{};
}

}  // namespace

// Every list the game can write, 1000 records of the longest texts its
// windows take with their line ends, is read in one go.
static_assert(ReadPieces{}.piece >
              kMaxPositions * (kLongestQuestion + 2 * kLongestObject + 3 * 2 + 3));

LoadOutcome ParseKnowledgeBase(std::string_view bytes, KnowledgeBase& kb) {
    return ScanInPlace(bytes, kb);
}

LoadOutcome LoadKnowledgeBase(KnowledgeBase& kb, const std::filesystem::path& file) {
    return LoadKnowledgeBase(kb, file, ReadPieces{});
}

LoadOutcome LoadKnowledgeBase(KnowledgeBase& kb, const std::filesystem::path& file,
                              const ReadPieces& how) {
    Descriptor in{-1};
    struct stat info {};
    if (LoadOutcome refused = Open(file, in, info); !refused.ok())
        return refused;
    Digest digest;
    LoadOutcome out = ReadList(how, in.fd, info.st_size, kb, digest);
    if (out.ok())
        out.seen = SeenFile{StampOf(info), digest.Value()};
    return out;
}

SeenFile LookAt(const std::filesystem::path& file) {
    SeenFile seen{StampOf(file), std::nullopt};
    Descriptor in{-1};
    struct stat info {};
    // A folder, a pipe, a file too large or unreadable: no bytes to compare.
    if (!seen.stamp.exists || !Open(file, in, info).ok())
        return seen;
    seen.stamp = StampOf(info);
    Digest digest;
    if (!ReadOnce(ReadPieces{}, in.fd, info.st_size, digest, [](std::string_view, bool) {
             return true;
         }).ok())
        return seen;
    seen.digest = digest.Value();
    return seen;
}

bool StillAsSeen(ListSeen& seen, const std::filesystem::path& file) {
    if (!seen)
        return true;
    const FileStamp now = StampOf(file);
    if (!now.exists || now == seen->stamp)
        return true;
    const SeenFile looked = LookAt(file);
    if (!looked.stamp.exists)
        return true;
    const bool same =
        looked.digest && looked.digest == seen->digest && looked.stamp.size == seen->stamp.size;
    seen = looked;
    return same;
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

SaveOutcome SaveKnowledgeBase(const KnowledgeBase& kb, const std::filesystem::path& file,
                              ListSeen* expected) {
    // A line break inside a text would split it into lines of its own: the
    // list would read back as other records, or not at all.
    for (int p = 1, count = PositionsToWrite(kb); p <= count; ++p) {
        const struct {
            const std::string& text;
            TextField field;
        } texts[] = {{kb.Questions[p], TextField::Question},
                     {kb.YesAnswers[p], TextField::YesAnswer},
                     {kb.NoAnswers[p], TextField::NoAnswer}};
        for (const auto& t : texts) {
            // Two searches for one byte each run far faster than one for
            // either of two.
            if (t.text.find('\r') == std::string::npos && t.text.find('\n') == std::string::npos)
                continue;
            SaveOutcome out;
            out.status = SaveStatus::Failed;
            out.refusal = SaveRefusal::LineBreak;
            out.position = p;
            out.said = LineBreakText(t.field, p);
            out.reason = out.said.English();
            return out;
        }
    }
    const std::string bytes = SerializeKnowledgeBase(kb);
    SaveOutcome out;
    MayReplace stillAsSeen;
    if (expected)
        stillAsSeen = [expected](const std::filesystem::path& target) {
            return StillAsSeen(*expected, target);
        };
    static_cast<WriteOutcome&>(out) =
        WriteFileAtomically(file, bytes, KNOWLEDGE_TEXT("ListFile", "list"), stillAsSeen);
    if (out.saved())
        out.written = SeenFile{out.stamp, DigestOf(bytes)};
    return out;
}

}  // namespace knowledge
