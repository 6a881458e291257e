// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "knowledge/ListFile.h"
#include "tests/support/Lists.h"

namespace knowledge {
namespace {

namespace fs = std::filesystem;

using testing_support::kOneRecordList;
using testing_support::kTwoRecordList;

// Turns list bytes into a KnowledgeBase and back, and checks the outcome of both good and refused
// input. Tests on the fixture write exact bytes, or make some other kind of entry, at file_ in a
// temporary folder and load it through LoadKnowledgeBase; the others hand the bytes straight to
// ParseKnowledgeBase. Where a file is read in pieces, the parser's result on the same bytes is the
// yardstick for the loader. Several tests put marks in the tables first, so that a refused load
// which touched them would show.
class ListFileTest : public ::testing::Test {
  protected:
    void Write(const std::string& bytes) { testing_support::WriteFile(file_, bytes); }
    std::string Read() { return testing_support::ReadFile(file_); }

    // The order of these members matters: they are initialized as declared, so the folder has to
    // exist before dir_ takes its path and file_ is built from dir_.
    testing_support::TempFolder folder_;
    const fs::path dir_ = folder_.path();
    const fs::path file_ = dir_ / kListFileName;
};

TEST_F(ListFileTest, ResetFileLoadsAsOneRecord) {
    // Three texts of 12, 5 and 7 characters, each with a CR LF, make 24 + 6 = 30 bytes. Checking
    // the size first tells a changed constant from a loader that misreads it.
    ASSERT_EQ(kOneRecordList.size(), 30u);
    Write(kOneRecordList);
    KnowledgeBase kb;
    ASSERT_TRUE(LoadKnowledgeBase(kb, file_).ok());
    EXPECT_EQ(kb.PositionCount, 1);
    // The tables count from 1: the record at position n has its question and both answers at index
    // n.
    EXPECT_EQ(kb.Questions[1], "Is it alive?");
    EXPECT_EQ(kb.YesAnswers[1], "a dog");
    EXPECT_EQ(kb.NoAnswers[1], "a house");
}

TEST_F(ListFileTest, TaughtFileLoadsAsTwoRecordsAndSavesBackByteForByte) {
    ASSERT_EQ(kTwoRecordList.size(), 55u);
    Write(kTwoRecordList);
    KnowledgeBase kb;
    ASSERT_TRUE(LoadKnowledgeBase(kb, file_).ok());
    EXPECT_EQ(kb.PositionCount, 2);
    // An answer made of a star and a number leads on to the question at that position instead of
    // naming an object. The load keeps it as the text it is in the file.
    EXPECT_EQ(kb.YesAnswers[1], "*2");
    EXPECT_EQ(kb.Questions[2], "Does it bark");
    EXPECT_EQ(kb.NoAnswers[2], "a cat");
    // With the old file gone, the bytes read back can only come from the save, not from what Write
    // left there.
    fs::remove(file_);
    ASSERT_TRUE(SaveKnowledgeBase(kb, file_).saved());
    EXPECT_EQ(Read(), kTwoRecordList);
}

TEST_F(ListFileTest, RoundTripKeepsBlanksEmptyTextsAndUndefinedBytes) {
    // Six lines, so two records: an empty line in the middle is a text of its own, not a gap to
    // skip. The bytes must come back as they went in, so neither direction may trim blanks or
    // convert characters.
    const std::string bytes =
        "  Is it alive?  \r\n\r\n a house\r\n"          // an empty yes answer
        "\r\n\x81\x8d\x8f\x90\x9d\r\ncaf\xe9\x80\r\n";  // an empty question, odd bytes
    Write(bytes);
    KnowledgeBase kb;
    ASSERT_TRUE(LoadKnowledgeBase(kb, file_).ok());
    EXPECT_EQ(kb.Questions[1], "  Is it alive?  ");
    EXPECT_EQ(kb.YesAnswers[1], "");
    EXPECT_EQ(kb.Questions[2], "");
    ASSERT_TRUE(SaveKnowledgeBase(kb, file_).saved());
    EXPECT_EQ(Read(), bytes);
}

// The count must not be negative, as the cast would turn it into a huge size to reserve. Reserving
// once spares the rows with a million repeats from growing the string again and again.
std::string Repeat(const std::string& text, int times) {
    std::string out;
    out.reserve(text.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Lines numbered from 1, none of them empty, so the count of lines is exact: Lines(3) is one whole
// record and Lines(3000) is a thousand. The end may carry padding before its line break, which
// makes lines longer without adding any.
std::string Lines(int count, const std::string& end = "\r\n") {
    std::string out;
    for (int i = 1; i <= count; ++i)
        out += "line" + std::to_string(i) + end;
    return out;
}

TEST(ParseKnowledgeBase, MalformedFilesLoadOrAreRefusedAsDecided) {
    const std::string megabyte(1 << 20, 'x');
    const struct {
        const char* name;
        std::string bytes;
        LoadError error;
        // Compared only in rows that are refused, and counted from 1. An empty file has no line to
        // name and gives 0.
        long line;
        int records;
    } cases[] = {
        {"empty", "", LoadError::EmptyFile, 0, 0},
        {"blank lines only", "\r\n\r\n\r\n\r\n", LoadError::NoRecord, 1, 0},
        {"cut after one line", kOneRecordList + "Q2\r\n", LoadError::CutRecord, 4, 0},
        {"cut after two lines", kOneRecordList + "Q2\r\nY2\r\n", LoadError::CutRecord, 4, 0},
        {"last line without line end", "Is it alive?\r\na dog\r\na house", LoadError::None, 0, 1},
        {"LF only", "Is it alive?\na dog\na house\n", LoadError::None, 0, 1},
        {"lone CR", "Is it alive?\ra dog\ra house\r", LoadError::None, 0, 1},
        {"empty lines after the last record", kOneRecordList + "\r\n\r\n", LoadError::None, 0, 1},
        {"3000 lines", Lines(3000), LoadError::None, 0, 1000},
        {"3001 lines", Lines(3001), LoadError::TooManyRecords, 3001, 0},
        {"3003 lines", Lines(3003), LoadError::TooManyRecords, 3001, 0},
        {"3000 lines and two empty ones", Lines(3000) + "\r\n\n", LoadError::None, 0, 1000},
        {"3000 lines and a record of empty ones", Lines(3000) + "\r\n\r\n\r\n",
         LoadError::TooManyRecords, 3001, 0},
        {"text after a run of empty lines past line 3000", Lines(3) + std::string(5000, '\n') + "x",
         LoadError::TooManyRecords, 3001, 0},
        {"a million lines of a, not a multiple of three", Repeat("a\n", 1000001),
         LoadError::TooManyRecords, 3001, 0},
        {"a million empty lines after a record", kOneRecordList + Repeat("\r\n", 1000000),
         LoadError::TooManyRecords, 3001, 0},
        {"a million empty lines only", Repeat("\r\n", 1000000), LoadError::NoRecord, 1, 0},
        {"one line without a line end", "Is it alive?", LoadError::CutRecord, 1, 0},
        {"a 1 MB line", megabyte + "\r\na\r\nb\r\n", LoadError::None, 0, 1},
        {"NUL bytes", std::string("Is\0it\r\na\r\nb\r\n", 13), LoadError::None, 0, 1},
    };
    for (const auto& c : cases) {
        KnowledgeBase kb;
        // Marks that a refused parse has to leave alone: a list found bad at its last line must
        // not have replaced the records already in the tables.
        kb.Questions[1] = "untouched";
        kb.PositionCount = 1;
        const LoadOutcome out = ParseKnowledgeBase(c.bytes, kb);
        EXPECT_EQ(out.error, c.error) << c.name;
        if (c.error == LoadError::None) {
            EXPECT_EQ(kb.PositionCount, c.records) << c.name;
        } else {
            EXPECT_EQ(out.line, c.line) << c.name;
            EXPECT_EQ(kb.PositionCount, 1) << c.name;
            EXPECT_EQ(kb.Questions[1], "untouched") << c.name;
        }
    }
}

// A view of no bytes may point nowhere: nothing is searched in it.
TEST(ParseKnowledgeBase, AnEmptyViewIsAnEmptyFile) {
    KnowledgeBase kb;
    EXPECT_EQ(ParseKnowledgeBase(std::string_view(), kb).error, LoadError::EmptyFile);
}

TEST(ParseKnowledgeBase, LineEndsOfEveryKindSplitAlike) {
    KnowledgeBase a, b;
    ASSERT_TRUE(ParseKnowledgeBase("q\r\n\r\nn\r\n", a).ok());
    // Only a CR directly followed by an LF is one line end. Here the order is reversed, so the LF
    // ends "q", the CR ends an empty line, and "n" needs no end of its own.
    ASSERT_TRUE(ParseKnowledgeBase("q\n\rn", b).ok());  // LF, then a lone CR
    EXPECT_EQ(a.YesAnswers[1], "");
    EXPECT_EQ(b.YesAnswers[1], "");
    EXPECT_EQ(b.NoAnswers[1], "n");
    // Saving writes one form of line end whatever was read, so equal output means equal records,
    // even though the second text had no end after its last line.
    EXPECT_EQ(SerializeKnowledgeBase(a), SerializeKnowledgeBase(b));
}

// Each kind of line end after any other: the split keeps its place in the
// text however far apart the ends of one kind lie.
TEST(ParseKnowledgeBase, LineEndsMixedInAnyOrderSplitAlike) {
    const char* ends[] = {"\r\n", "\n", "\r"};
    const std::vector<std::vector<int>> patterns = {
        {0},
        {1},
        {2},
        {0, 1, 2},
        {1, 2, 0},
        {2, 0, 1},
        {2, 2, 2, 2, 2, 2, 2, 2, 1},
        {1, 1, 1, 1, 1, 2},
    };
    for (const std::vector<int>& pattern : patterns) {
        std::string text;
        for (int line = 0; line < 12; ++line)
            text += "line " + std::to_string(line) + ends[pattern[line % pattern.size()]];
        KnowledgeBase kb;
        ASSERT_TRUE(ParseKnowledgeBase(text, kb).ok()) << text;
        ASSERT_EQ(kb.PositionCount, 4) << text;
        for (int p = 1; p <= 4; ++p) {
            EXPECT_EQ(kb.Questions[p], "line " + std::to_string(3 * p - 3)) << text;
            EXPECT_EQ(kb.YesAnswers[p], "line " + std::to_string(3 * p - 2)) << text;
            EXPECT_EQ(kb.NoAnswers[p], "line " + std::to_string(3 * p - 1)) << text;
        }
    }
}

// The file is read in pieces: a line, and a CR LF, cut between two pieces
// reads as it would in one.
TEST_F(ListFileTest, FileReadInPiecesLoadsAsItsBytesParse) {
    // The rows are built around a cut every 65536 bytes. In the first, 65535 letters put the CR
    // last in one piece and the LF first in the next. Should the loader's usual piece change, the
    // results would still agree, but the cuts would no longer fall where the names say.
    const size_t piece = 64 * 1024;
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"CR LF across two pieces", std::string(piece - 1, 'q') + "\r\na\r\nb\r\n"},
        {"CR ending a piece, then a lone CR", std::string(piece - 1, 'q') + "\r\ra\rb\r\n"},
        {"LF starting a piece", std::string(piece, 'q') + "\na\nb"},
        {"a line over three pieces", std::string(3 * piece + 17, 'q') + "\r\na\r\nb\r\n"},
        {"a record cut after a long line", std::string(piece + 5, 'q') + "\r\na\r\n"},
        {"3001 lines over two pieces", Lines(3001, std::string(20, ' ') + "\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.bytes);
        KnowledgeBase fromFile, fromBytes;
        const LoadOutcome loaded = LoadKnowledgeBase(fromFile, file_);
        const LoadOutcome parsed = ParseKnowledgeBase(c.bytes, fromBytes);
        // Refusals are compared as well: the row with a lone CR has four lines (the long one, an
        // empty one, "a" and "b"), which is a record and a cut one. Both ways must name the same
        // line.
        EXPECT_EQ(loaded.error, parsed.error);
        EXPECT_EQ(loaded.line, parsed.line);
        EXPECT_TRUE(fromFile == fromBytes);
    }
}

// Whatever the size of the pieces the file is read in, and whether it is read
// in one go or in many pieces, it loads as its bytes parse: every line end cut
// between two pieces, at every place in a small list, and the large lists
// that come in several pieces of the usual size.
TEST_F(ListFileTest, EveryPieceSizeLoadsAsTheBytesParse) {
    const std::string twoMegabytes(2 << 20, 'q');
    // The mixed row "q\r\r\n\n\rn\r\n" is five lines: "q", three empty ones and "n". A reader that
    // forgets a CR at the end of a piece, or pairs it with the wrong LF, counts another number.
    const std::string inputs[] = {
        "",
        kOneRecordList,
        kTwoRecordList,
        "Is it alive?\na dog\na house\n",
        "Is it alive?\ra dog\ra house\r",
        "q\r\r\n\n\rn\r\n",
        "\r\n\r\n\r\n\r\n",
        kOneRecordList + "Q2\r\n",
        kOneRecordList + "\r\n\r\n",
        "Is it alive?\r\na dog\r\na house",
        Lines(3001, "\r"),
        twoMegabytes + "\r\na\r\nb\r\n",
        twoMegabytes + "\r\na\r\n",
        Lines(3000, std::string(700, ' ') + "\r\n") + "x",
    };
    // Pieces of one byte cut every CR LF in two; 2, 3 and 5 move the cuts to other places. The
    // last is the size the loader uses when told nothing.
    const size_t pieces[] = {1, 2, 3, 5, 64, ReadPieces{}.piece};
    for (const std::string& bytes : inputs) {
        KnowledgeBase parsed;
        const LoadOutcome expected = ParseKnowledgeBase(bytes, parsed);
        Write(bytes);
        for (const size_t piece : pieces) {
            // One-byte pieces of a large file would take long and show nothing more.
            if (piece < 64 && bytes.size() > 100000)
                continue;
            SCOPED_TRACE(testing::Message() << bytes.size() << " bytes in pieces of " << piece);
            KnowledgeBase loaded;
            const LoadOutcome out = LoadKnowledgeBase(loaded, file_, ReadPieces{piece});
            EXPECT_EQ(out.error, expected.error);
            EXPECT_EQ(out.line, expected.line);
            EXPECT_TRUE(loaded == parsed);
        }
    }
}

// Another program makes the list far larger while the game reads it: the
// refusal gives the size the file has then, not how far the read had come.
TEST_F(ListFileTest, FileThatGrowsPastTheLimitWhileReadGivesItsRealSize) {
    // Static because the lambda captures nothing and has to reach the path some other way. It
    // points into this test's fixture, so it is set again on each run.
    static const fs::path* grown = nullptr;
    // The value is 4294967296, whose low 32 bits are all zero: a size held in 32 bits would come
    // out as 0. The cast comes before the shift, since an int would overflow.
    static constexpr std::int64_t kGrownTo = std::int64_t{4} << 30;  // sparse: nothing on disk
    grown = &file_;
    Write(kOneRecordList);
    // Stands in for the read call. The file is still 30 bytes when it is opened, and grows only
    // when the first read, at offset 0, is asked for. The bytes added read as zeros.
    const auto growOnFirstRead = [](int fd, void* into, size_t size, off_t offset) -> ssize_t {
        if (offset == 0)
            fs::resize_file(*grown, static_cast<std::uintmax_t>(kGrownTo));
        return ::pread(fd, into, size, offset);
    };
    ReadPieces how;
    how.pread = growOnFirstRead;
    KnowledgeBase kb;
    const LoadOutcome out = LoadKnowledgeBase(kb, file_, how);
    EXPECT_EQ(out.error, LoadError::TooLarge);
    EXPECT_EQ(out.size, kGrownTo);
    EXPECT_EQ(kb.PositionCount, 0);
}

// Anything but a regular file is refused without being read, saying what it
// is; a link to a regular file is followed.
TEST_F(ListFileTest, OnlyARegularFileIsAList) {
    // A plain open of a FIFO for reading waits until someone writes, and /dev/zero never ends, so
    // a loader that read first and asked later would hang on these rows.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* kind;  // nullptr: it loads
    } cases[] = {
        {"folder", [](const fs::path& f) { fs::create_directory(f); }, "a folder"},
        {"FIFO without a writer",
         [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "a named pipe (FIFO)"},
        {"link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "a symbolic link to a character device"},
        {"link to a folder", [](const fs::path& f) { fs::create_symlink(f.parent_path(), f); },
         "a symbolic link to a folder"},
        {"socket",
         [](const fs::path& f) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // Strictly less, to leave room for the terminating NUL that strcpy also copies.
             ASSERT_LT(f.string().size(), sizeof address.sun_path);
             std::strcpy(address.sun_path, f.c_str());
             // It is bind that creates the socket's entry in the folder; socket alone leaves
             // nothing there.
             ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(fd);  // the socket file stays
         },
         "a socket"},
        {"link to a regular file",
         [](const fs::path& f) {
             testing_support::WriteFile(f.parent_path() / "real.lst", kTwoRecordList);
             // A relative target is looked up from the link's own folder, not the working
             // directory, so it finds the file just written beside it.
             fs::create_symlink("real.lst", f);
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole folder is emptied, as a row may leave more than the list itself. Links are
        // removed without being followed, which matters for the one that points back at this
        // folder.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.make(file_);
        KnowledgeBase kb;
        kb.PositionCount = 3;
        const LoadOutcome out = LoadKnowledgeBase(kb, file_);
        if (!c.kind) {
            ASSERT_TRUE(out.ok());
            EXPECT_EQ(SerializeKnowledgeBase(kb), kTwoRecordList);
            continue;
        }
        EXPECT_EQ(out.error, LoadError::NotRegularFile);
        EXPECT_EQ(out.reason, c.kind);
        EXPECT_EQ(kb.PositionCount, 3);
    }
}

TEST_F(ListFileTest, FileOverTheLimitIsRefusedUnreadWithItsSize) {
    // One byte past the limit, then a size that would look like 0 if it were cut to 32 bits.
    const std::int64_t sizes[] = {kMaxListBytes + 1, std::int64_t{4} << 30};
    for (const std::int64_t size : sizes) {
        SCOPED_TRACE(size);
        Write(kOneRecordList);
        fs::resize_file(file_, static_cast<std::uintmax_t>(size));  // sparse: nothing on disk
        KnowledgeBase kb;
        const LoadOutcome out = LoadKnowledgeBase(kb, file_);
        EXPECT_EQ(out.error, LoadError::TooLarge);
        EXPECT_EQ(out.size, size);
        EXPECT_EQ(kb.PositionCount, 0);
    }
    // At the limit it is read: here, a list whose first line fills it.
    Write(std::string(kMaxListBytes - 8, 'q') + "\r\na\r\nb\r\n");
    // The two short lines and the three line ends take 2 + 3 + 3 = 8 bytes, so the file is exactly
    // at the limit: the limit itself is still allowed.
    ASSERT_EQ(fs::file_size(file_), static_cast<std::uintmax_t>(kMaxListBytes));
    KnowledgeBase kb;
    ASSERT_TRUE(LoadKnowledgeBase(kb, file_).ok());
    EXPECT_EQ(kb.Questions[1].size(), static_cast<size_t>(kMaxListBytes - 8));
}

// Only a list that is not there is missing; a list that is there but cannot
// be opened says the system's reason. Either way the tables stay.
TEST_F(ListFileTest, AMissingListIsToldFromOneThatCannotBeOpened) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool belowIt;  // the list is looked for below what make made
        LoadError error;
        // The C library's wording for the error, so these rows depend on that library and on
        // English messages.
        const char* reason;
    } cases[] = {
        {"no file", [](const fs::path&) {}, false, LoadError::Missing, "No such file or directory"},
        {"a link to nothing",
         [](const fs::path& f) { fs::create_symlink(f.parent_path() / "gone", f); }, false,
         LoadError::Missing, "No such file or directory"},
        {"a loop of links", [](const fs::path& f) { fs::create_symlink(f, f); }, false,
         LoadError::CannotOpen, "Too many levels of symbolic links"},
        {"a file where a folder should be",
         [](const fs::path& f) { testing_support::WriteFile(f, kOneRecordList); }, true,
         LoadError::CannotOpen, "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(file_);
        KnowledgeBase kb;
        kb.PositionCount = 3;
        const LoadOutcome out = LoadKnowledgeBase(kb, c.belowIt ? file_ / kListFileName : file_);
        EXPECT_EQ(out.error, c.error);
        EXPECT_EQ(out.reason, c.reason);
        EXPECT_EQ(kb.PositionCount, 3);
        // The next row makes its own entry under the same name and would fail if this one stayed.
        // Removing a link takes the link itself, even one that loops, and removing nothing is no
        // error.
        fs::remove(file_);
    }
}

}  // namespace
}  // namespace knowledge
