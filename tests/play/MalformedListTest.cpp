// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-edited or damaged list files through the real start-up: each one
// either loads and plays, or is refused with the line named; none crashes
// the game and none is changed by loading it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "BoardFixture.h"
#include "play/frmMain2.h"
#include "play/frmStart.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/TestFiles.h"
#include "toolkit/Encoding.h"
#include "toolkit/Settings.h"

namespace play {
namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;
using toolkit::Answer;

std::string Lines(int count) {
    std::string out;
    for (int i = 1; i <= count; ++i)
        out += "line " + std::to_string(i) + "\r\n";
    return out;
}

// The question, then its Yes answer, then its No answer. The caller's text lands in YesAnswers[1],
// the answer that a first "y" follows.
std::string OneRecord(const std::string& yesAnswer) {
    return "Is it alive?\r\n" + yesAnswer + "\r\na house\r\n";
}

// START on the list in the working directory, its one box (the refusal, or
// "Think of an object.") answered with OK; the board, when it opened.
frmMain2* PressStart(Module1& state, testing_support::ScriptedBoxes& boxes) {
    // The setting and the answer must both be in place before the click, which runs the start-up
    // and brings up the box.
    toolkit::SaveSetting("Ponderix", "Settings", "Data", " 5");  // no welcome
    boxes.Press(Answer::Ok);
    auto* start = new frmStart(state);
    start->show();
    QTest::mouseClick(start->Command1, Qt::LeftButton);
    testing_support::DeleteClosedWindows();
    return testing_support::OpenWindow<frmMain2>();
}

// Refused ends with no board. The other three open one: Plays gets to a guess, while BadReference
// and QuestionLimit meet a box in mid-game and start again at row 1.
enum class Expect { Refused, Plays, BadReference, QuestionLimit };

// What each malformed file parses to is ParseKnowledgeBase's table, and which
// references lead nowhere is ReferencedRecord's; here, a row of each kind
// through the real start-up and its first game.
TEST(MalformedList, EachLoadsAndPlaysOrIsRefusedWithItsLine) {
    const struct {
        const char* name;
        // A std::string, because a plain literal would end at its first NUL. The NUL row therefore
        // gives its length: 15 bytes for the question line, 7 for "a dog" and 9 for "a house",
        // line ends included, make 31.
        std::string bytes;
        Expect expect;
        const char* says;  // for a refusal: the line it names
    } cases[] = {
        {"cut after two lines", OneRecord("a dog") + "Q\r\nY\r\n", Expect::Refused, "line 4"},
        {"3003 lines", Lines(3003), Expect::Refused, "Line 3001 starts record 1001."},
        {"NUL bytes", std::string("Is it\0 alive?\r\na dog\r\na house\r\n", 31), Expect::Plays,
         nullptr},
        {"LF only", "Is it alive?\na dog\na house\n", Expect::Plays, nullptr},
        {"*1001", OneRecord("*1001"), Expect::BadReference, nullptr},
        {"*abc", OneRecord("*abc"), Expect::BadReference, nullptr},
        {"a reference to itself", OneRecord("*1"), Expect::QuestionLimit, nullptr},
        {"a cycle of two records", "One\r\n*2\r\nx\r\nTwo\r\n*1\r\ny\r\n", Expect::QuestionLimit,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempWorkDir temp;
        testing_support::ScriptedBoxes boxes;
        const auto file = temp.path() / "objects.lst";
        WriteFile(file, c.bytes);
        Module1 state;
        frmMain2* board = PressStart(state, boxes);
        // One box either way: the refusal, or the start-up's "Think of an object.".
        ASSERT_EQ(boxes.shown.size(), 1u);

        if (c.expect == Expect::Refused) {
            EXPECT_EQ(boxes.shown[0].title, "Critical stop");
            EXPECT_NE(boxes.shown[0].text.indexOf("objects.lst"), -1);
            EXPECT_NE(boxes.shown[0].text.indexOf(c.says), -1) << boxes.shown[0].text.toStdString();
            EXPECT_EQ(board, nullptr);
            EXPECT_FALSE(AnyWindowOpen());
        } else {
            ASSERT_NE(board, nullptr);
            // Emptied so that the loop below stops at the first box of the game itself. The OK is
            // queued ahead because that box opens inside a key press; a list that plays leaves it
            // unused.
            boxes.shown.clear();
            boxes.Press(Answer::Ok);
            // Yes until the game says something: a guess is answered, a limit reported.
            auto current = [&] {
                // Looked up afresh on each call, since CurrentRow moves on with every answer.
                return toolkit::ToBytes(board->Label1[state.board.CurrentRow]->text());
            };
            // The bound lies above the 200 questions a game may hold. "*1" leads from record 1
            // back to itself, so without a limit in the game the loop would still end, and the box
            // count below would fail.
            for (int n = 0; n < 250 && boxes.shown.empty() && !IsGuessCaption(current()); ++n)
                QTest::keyClick(board, 'y');
            if (c.expect == Expect::Plays) {
                EXPECT_TRUE(boxes.shown.empty());
                EXPECT_EQ(board->Label1[state.board.CurrentRow]->text().left(6), "Is it ");
            } else {
                ASSERT_EQ(boxes.shown.size(), 1u);
                // A reference that leads nowhere is a fault in the list and warns; a game that has
                // grown too long is only reported.
                EXPECT_EQ(boxes.shown[0].icon, c.expect == Expect::BadReference
                                                   ? toolkit::Icon::Warning
                                                   : toolkit::Icon::Information);
                if (c.expect == Expect::BadReference) {
                    EXPECT_TRUE(boxes.shown[0].text.startsWith("The list refers to position "));
                } else {
                    EXPECT_EQ(boxes.shown[0].text,
                              "A game holds at most 200 questions, and this one has reached "
                              "that limit.\r\nA new game starts now.");
                }
                EXPECT_EQ(state.board.CurrentRow, 1);  // a new game
                EXPECT_EQ(state.board.PageStart, 1);
            }
            // The board plays on this pass's state, so it has to be gone before state and the
            // folder go out of scope.
            board->close();
            testing_support::DeleteClosedWindows();
        }
        // Compared for refused and played lists alike, and after the board has closed, so that a
        // write on closing would show too.
        EXPECT_EQ(ReadFile(file), c.bytes) << "loading changed the file";
    }
}

namespace fs = std::filesystem;

// Bytes this thread has read so far, from files, pipes and devices alike.
long long BytesReadByThisThread() {
    // Linux keeps these counts per thread, so what the watchdog thread reads is not included.
    // rchar counts the bytes that read calls return, whether or not they came from the disk.
    std::ifstream io("/proc/thread-self/io");
    std::string key;
    long long value = 0;
    // Each line is a name with its colon, then a number, so the two are read in pairs.
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    ADD_FAILURE() << "no rchar in /proc/thread-self/io";
    return 0;
}

void WriteRepeated(const fs::path& file, const std::string& text, long long times) {
    std::string block;
    // Written in blocks of 4096 copies, with any remainder one by one: 52428800 copies of two
    // bytes are 12800 blocks, 104857600 bytes, and nothing left over.
    for (int i = 0; i < 4096; ++i)
        block += text;
    std::ofstream out(file, std::ios::binary);
    for (; times >= 4096; times -= 4096)
        out << block;
    for (; times > 0; --times)
        out << text;
}

// Should the start-up wait in the FIFO's open, a writer comes after a
// deadline and ends the wait, so that the test fails instead of hanging.
class FifoWatchdog {
  public:
    explicit FifoWatchdog(const fs::path& fifo)
        : thread_([this, fifo] {
              std::unique_lock lock(mutex_);
              // The predicate covers a Stop() that comes before the wait begins, as well as a
              // spurious wake-up. False means that 30 seconds passed without a stop.
              if (done_.wait_for(lock, std::chrono::seconds(30), [this] { return stopped_; }))
                  return;
              fired_ = true;
              // Opening the write end lets a blocked reader's open return, and closing it gives
              // that reader end of file. With O_NONBLOCK the open fails at once when nobody is
              // reading, so the watchdog cannot hang in its turn.
              const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0)
                  ::close(fd);
          }) {}
    // Whether the start-up had to be freed.
    bool Stop() {
        {
            // Held only for the flag: the thread needs this mutex to leave its wait, so joining
            // with it locked would deadlock.
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        done_.notify_all();
        thread_.join();
        // Read after the join, when the thread can no longer write it.
        return fired_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool stopped_ = false;
    bool fired_ = false;
    // Declared last, as members are initialised in this order: the thread uses all the others as
    // soon as it starts. Stop() must run before destruction, because destroying a thread that has
    // not been joined ends the program.
    std::thread thread_;
};

// Files that are no list at all, or far too big for one: each is refused
// through the real start-up with what it is, and none is read whole.
TEST(MalformedList, StrangeFilesAreRefusedUnreadSayingWhatTheyAre) {
    // Outlives the lambda that opens it, so that the socket is still listening during the
    // start-up; the loop closes it at the end of the pass.
    int socketFd = -1;
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* says;
    } cases[] = {
        {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "It is a symbolic link to a character device, not a regular file, and the game reads its "
         "list only from a regular file."},
        {"a FIFO with no writer",
         [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         "It is a named pipe (FIFO), not a regular file"},
        {"a socket",
         [&socketFd](const fs::path& f) {
             socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // Strictly less, to leave room for the terminating NUL that strcpy adds.
             ASSERT_LT(f.string().size(), sizeof address.sun_path);
             std::strcpy(address.sun_path, f.c_str());
             ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ASSERT_EQ(::listen(socketFd, 1), 0);
         },
         "It is a socket, not a regular file"},
        // A folder is not told that the file has not been changed.
        {"a folder", [](const fs::path& f) { fs::create_directory(f); },
         "It is a folder, not a regular file, and the game reads its list only from a regular "
         "file.\r\n\r\nNothing has been read from it or written to it. Move it out of the way, "
         "put a list file named objects.lst in its place, and start the program again."},
        {"a sparse file of 4 GiB",
         [](const fs::path& f) {
             // Starts with a whole, playable record, so that size is what gets it refused. The
             // rest is a hole that reads as zeros; 4 << 30 needs the wide type, as it would
             // overflow an int.
             WriteFile(f, OneRecord("a dog"));
             fs::resize_file(f, std::uintmax_t{4} << 30);
         },
         "It is 4294967296 bytes long, more than the 16777216 bytes (16 MiB) that a list may "
         "hold.\r\n\r\nThe file has not been changed."},
        {"100 MB of empty lines", [](const fs::path& f) { WriteRepeated(f, "\r\n", 52428800); },
         "It is 104857600 bytes long"},
        {"100 MB of lines of a", [](const fs::path& f) { WriteRepeated(f, "a\n", 52428800); },
         "It is 104857600 bytes long"},
        {"16 MiB of lines of a, just within the limit",
         [](const fs::path& f) { WriteRepeated(f, "a\n", 8388608); },
         "It holds more than 1000 records. Line 3001 starts record 1001."},
        {"3001 records", [](const fs::path& f) { WriteFile(f, Lines(9003)); },
         "It holds more than 1000 records. Line 3001 starts record 1001."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempWorkDir temp;
        testing_support::ScriptedBoxes boxes;
        toolkit::SaveSetting("Ponderix", "Settings", "Data", " 5");  // no welcome
        const fs::path file = temp.path() / "objects.lst";
        // An ASSERT inside make returns only from the lambda; this carries its failure on to the
        // test.
        ASSERT_NO_FATAL_FAILURE(c.make(file));
        // Does not follow links, so the link to /dev/zero counts as a link. The size is asked only
        // of a regular file, as file_size may throw for the other kinds.
        const fs::file_type type = fs::symlink_status(file).type();
        const std::uintmax_t size =
            type == fs::file_type::regular ? fs::file_size(file) : std::uintmax_t{0};
        Module1 state;

        boxes.Press(Answer::Ok);
        auto* start = new frmStart(state);
        start->show();
        std::optional<FifoWatchdog> watchdog;
        // No ASSERT may stand between here and Stop(), since an early return would destroy the
        // running thread.
        if (type == fs::file_type::fifo)
            watchdog.emplace(file);
        const long long before = BytesReadByThisThread();
        QTest::mouseClick(start->Command1, Qt::LeftButton);
        const long long read = BytesReadByThisThread() - before;
        if (watchdog) {
            EXPECT_FALSE(watchdog->Stop()) << "the start-up waited for a writer";
        }
        testing_support::DeleteClosedWindows();

        EXPECT_LT(read, 1 << 20) << "the start-up read the file";
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, "Critical stop");
        EXPECT_EQ(boxes.shown[0].icon, toolkit::Icon::Error);
        EXPECT_TRUE(boxes.shown[0].text.startsWith("The list file objects.lst cannot be used.\r\n"))
            << boxes.shown[0].text.toStdString();
        EXPECT_NE(boxes.shown[0].text.indexOf(c.says), -1) << boxes.shown[0].text.toStdString();
        EXPECT_EQ(testing_support::OpenWindow<frmMain2>(), nullptr);
        EXPECT_FALSE(AnyWindowOpen());
        // Nothing stays loaded, even from a list refused only at its record 1001.
        EXPECT_EQ(state.kb.PositionCount, 0);
        EXPECT_EQ(fs::symlink_status(file).type(), type);
        if (type == fs::file_type::regular) {
            EXPECT_EQ(fs::file_size(file), size);
        }
        if (socketFd >= 0)
            ::close(socketFd);
        // Reset, or the next pass would close the same number again.
        socketFd = -1;
    }
}

// A reference of megabytes: the board's warning quotes a few characters of
// it, so that the box opens at once; the list keeps every byte.
TEST(MalformedList, TheBoardsWarningQuotesOnlyTheStartOfAHugeReference) {
    const struct {
        const char* name;
        std::string reference;
        // Cut to 59 characters and an ellipsis. The quoted answer is cut alike but counts its "*",
        // so it shows 58 sevens where the number shows 59. Text with no digits is named as
        // position 0.
        QString number;  // as the box names the position
    } cases[] = {
        {"4 MB of digits", "*" + std::string(4 << 20, '7'),
         QString(59, QLatin1Char('7')) + QChar(0x2026)},
        {"4 MB of text", "* " + std::string(4 << 20, 'x'), "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempWorkDir temp;
        testing_support::ScriptedBoxes boxes;
        const auto file = temp.path() / "objects.lst";
        WriteFile(file, OneRecord(c.reference));
        Module1 state;
        frmMain2* board = PressStart(state, boxes);
        ASSERT_NE(board, nullptr);

        boxes.shown.clear();
        boxes.Press(Answer::Ok);
        // The list loads despite its reference; only following it, with the first Yes, brings up
        // the warning.
        QTest::keyClick(board, 'y');
        ASSERT_EQ(boxes.shown.size(), 1u);
        const QString text = boxes.shown[0].text;
        const QString quoted = toolkit::FromBytes(c.reference.substr(0, 59)) + QChar(0x2026);
        EXPECT_EQ(text,
                  "The list refers to position " + c.number +
                      ", which it does not hold (the answer reads \"" + quoted +
                      "\").\r\nThe list needs mending in the editor (Menu, Edit the Objects / "
                      "Questions).\r\n\r\nA new game starts now.");
        // Only the message is shortened: the table in memory, and the file below, keep the full
        // reference.
        EXPECT_EQ(state.kb.YesAnswers[1], c.reference);
        board->close();
        testing_support::DeleteClosedWindows();
        EXPECT_EQ(ReadFile(file), OneRecord(c.reference));
    }
}

}  // namespace
}  // namespace play
