// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "knowledge/ListFile.h"
#include "knowledge/SafeFile.h"
#include "tests/support/Lists.h"

namespace knowledge {
namespace {

namespace fs = std::filesystem;

using testing_support::ReadFile;
using testing_support::ScopedFileOps;

const std::string& kOld = testing_support::kOneRecordList;

// The list after the first teach: two records.
KnowledgeBase Taught() {
    KnowledgeBase kb;
    testing_support::FillTwoRecords(kb);
    return kb;
}

class SafeSaveTest : public ::testing::Test {
  protected:
    void SetUp() override { testing_support::WriteFile(file_, kOld); }
    // Before the folder goes: a test may have made it immutable or unwritable.
    void TearDown() override {
        std::system(("chattr -i '" + dir_.string() + "' 2>/dev/null").c_str());
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    }
    void ExpectOldListKept(const SaveOutcome& out) {
        EXPECT_EQ(out.status, SaveStatus::Failed);
        EXPECT_FALSE(out.reason.empty());
        EXPECT_EQ(ReadFile(file_), kOld);
        EXPECT_EQ(testing_support::EntriesIn(dir_), 1) << "a temporary file was left behind";
    }

    testing_support::TempFolder folder_;
    const fs::path dir_ = folder_.path();
    const fs::path file_ = dir_ / kListFileName;
};

TEST_F(SafeSaveTest, ReplacesTheFileWholeAndKeepsItsPermissions) {
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const SaveOutcome out = SaveKnowledgeBase(Taught(), file_);
    EXPECT_EQ(out.status, SaveStatus::Saved) << out.reason;
    EXPECT_EQ(ReadFile(file_), SerializeKnowledgeBase(Taught()));
    EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(testing_support::EntriesIn(dir_), 1);
}

// A new list gets the mode the player's umask gives a new file, and the
// save leaves the process's umask as it was.
TEST_F(SafeSaveTest, NewListGetsTheUmasksModeAndTheUmaskStaysAsItWas) {
    const mode_t masks[] = {022, 027, 077, 002, 0};
    const mode_t before = ::umask(022);
    for (const mode_t mask : masks) {
        SCOPED_TRACE(testing::Message() << "umask " << std::oct << mask);
        fs::remove(file_);
        ::umask(mask);
        ASSERT_TRUE(SaveKnowledgeBase(Taught(), file_).saved());
        struct stat saved {};
        ASSERT_EQ(::stat(file_.c_str(), &saved), 0);
        EXPECT_EQ(saved.st_mode & 07777, 0666 & ~mask);
        EXPECT_EQ(::umask(mask), mask);
    }
    ::umask(before);
}

TEST_F(SafeSaveTest, SymbolicLinkStaysALinkAndItsTargetChanges) {
    const fs::path real = dir_ / "real.lst";
    fs::rename(file_, real);
    fs::create_symlink("real.lst", file_);
    ASSERT_TRUE(SaveKnowledgeBase(Taught(), file_).saved());
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_)));
    EXPECT_EQ(ReadFile(real), SerializeKnowledgeBase(Taught()));
}

TEST_F(SafeSaveTest, UnwritableFolderKeepsTheOldList) {
    if (::geteuid() == 0) {
        // Root ignores permission bits; an immutable folder refuses even root.
        if (std::system(("chattr +i '" + dir_.string() + "' 2>/dev/null").c_str()) != 0)
            GTEST_SKIP() << "chattr +i is not available on this file system";
    } else {
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    }
    ExpectOldListKept(SaveKnowledgeBase(Taught(), file_));
}

// Each step of the save failing in turn, through the system-call seam.
struct Fault {
    const char* step;
    FileOps ops;
};

ssize_t FailWrite(int, const void*, size_t) {
    errno = ENOSPC;
    return -1;
}
ssize_t WriteNothing(int, const void*, size_t) {
    return 0;
}
int FailFsync(int) {
    errno = EIO;
    return -1;
}
int FailClose(int fd) {
    ::close(fd);
    errno = EIO;
    return -1;
}
int FailRename(const char*, const char*) {
    errno = EXDEV;
    return -1;
}
int FailMkstemp(char*) {
    errno = EROFS;
    return -1;
}

TEST_F(SafeSaveTest, EveryFailedStepKeepsTheOldListAndSaysWhy) {
    const FileOps system = SystemFileOps();
    auto with = [&](auto change) {
        FileOps ops = system;
        change(ops);
        return ops;
    };
    const Fault faults[] = {
        {"mkstemp", with([](FileOps& o) { o.mkstemp = FailMkstemp; })},
        {"write", with([](FileOps& o) { o.write = FailWrite; })},
        {"write that takes nothing", with([](FileOps& o) { o.write = WriteNothing; })},
        {"fsync", with([](FileOps& o) { o.fsync = FailFsync; })},
        {"close", with([](FileOps& o) { o.close = FailClose; })},
        {"rename", with([](FileOps& o) { o.rename = FailRename; })},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.step);
        const ScopedFileOps faulty(fault.ops);
        ExpectOldListKept(SaveKnowledgeBase(Taught(), file_));
    }
}

// A write may take less than it was given, or be interrupted before taking
// anything: the save carries on from where it stopped.
ssize_t WriteHalf(int fd, const void* data, size_t size) {
    return ::write(fd, data, size > 1 ? size / 2 : size);
}
ssize_t WriteOneByte(int fd, const void* data, size_t) {
    return ::write(fd, data, 1);
}
ssize_t InterruptEveryOther(int fd, const void* data, size_t size) {
    static bool interrupt = false;
    interrupt = !interrupt;
    if (interrupt) {
        errno = EINTR;
        return -1;
    }
    return ::write(fd, data, size > 3 ? size / 3 : size);
}

TEST_F(SafeSaveTest, ShortAndInterruptedWritesAreCarriedOnToTheWholeList) {
    const struct {
        const char* how;
        ssize_t (*write)(int, const void*, size_t);
    } cases[] = {
        {"half at a time", WriteHalf},
        {"one byte at a time", WriteOneByte},
        {"interrupted every other call", InterruptEveryOther},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        testing_support::WriteFile(file_, kOld);
        FileOps ops = SystemFileOps();
        ops.write = c.write;
        const ScopedFileOps partial(ops);
        const SaveOutcome out = SaveKnowledgeBase(Taught(), file_);
        EXPECT_EQ(out.status, SaveStatus::Saved) << out.reason;
        EXPECT_EQ(ReadFile(file_), testing_support::kTwoRecordList);
        EXPECT_EQ(testing_support::EntriesIn(dir_), 1);
    }
}

// A text holding a line break would be written as lines of its own, and the
// list would read back as other records: the save refuses and writes nothing.
TEST_F(SafeSaveTest, TextWithALineBreakIsRefusedNamingItsPlace) {
    const struct {
        int position;
        int which;  // 0 the question, 1 the yes answer, 2 the no answer
        std::string text;
        const char* says;
    } cases[] = {
        {1, 0, "Is it\nalive?", "The question of position 1"},
        {2, 1, "a dog\r", "The yes answer of position 2"},
        {2, 2, "\r\na cat", "The no answer of position 2"},
        {13, 0, "Does it\r\nbark\rloud", "The question of position 13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        KnowledgeBase kb = Taught();
        kb.PositionCount = 13;
        std::vector<std::string>* tables[] = {&kb.Questions, &kb.YesAnswers, &kb.NoAnswers};
        (*tables[c.which])[static_cast<size_t>(c.position)] = c.text;
        const SaveOutcome out = SaveKnowledgeBase(kb, file_);
        EXPECT_EQ(out.refusal, SaveRefusal::LineBreak);
        EXPECT_EQ(out.position, c.position);
        EXPECT_EQ(out.reason.rfind(c.says, 0), 0u) << out.reason;
        ExpectOldListKept(out);
    }
    // Beyond PositionCount nothing is written, so nothing there is refused.
    KnowledgeBase kb = Taught();
    kb.Questions[3] = "left\nover";
    EXPECT_EQ(SaveKnowledgeBase(kb, file_).status, SaveStatus::Saved);
}

// Another program's list, renamed into place while the game writes its own:
// after the game last looked at the file, before its rename.
struct RenamedIn {
    static inline fs::path target;
    static inline std::string bytes;
    static inline bool done = false;
    // On the flush of the game's new file, which comes before the rename.
    static int Fsync(int fd) {
        if (!done) {
            done = true;
            testing_support::WriteFile(target.string() + ".theirs", bytes);
            fs::rename(target.string() + ".theirs", target);
        }
        return ::fsync(fd);
    }
};

TEST_F(SafeSaveTest, AListRenamedIntoPlaceWhileTheSaveWritesIsLeftAsItIs) {
    const struct {
        const char* name;
        std::string theirs;
        SaveStatus status;
    } cases[] = {
        {"other bytes", testing_support::kTwoRecordList + "Q\r\nY\r\nN\r\n",
         SaveStatus::ChangedMeanwhile},
        // Nobody's work is lost: the same bytes the game last saw.
        {"the same bytes", kOld, SaveStatus::Saved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::WriteFile(file_, kOld);
        ListSeen expected = LookAt(file_);
        RenamedIn::target = file_;
        RenamedIn::bytes = c.theirs;
        RenamedIn::done = false;
        FileOps ops = SystemFileOps();
        ops.fsync = RenamedIn::Fsync;
        SaveOutcome out;
        {
            const ScopedFileOps renaming(ops);
            out = SaveKnowledgeBase(Taught(), file_, &expected);
        }
        EXPECT_EQ(out.status, c.status) << out.reason;
        EXPECT_EQ(testing_support::EntriesIn(dir_), 1) << "a temporary file was left behind";
        if (c.status == SaveStatus::Saved) {
            EXPECT_EQ(ReadFile(file_), testing_support::kTwoRecordList);
            continue;
        }
        EXPECT_FALSE(out.saved());
        EXPECT_EQ(ReadFile(file_), c.theirs);
        // What the player is then asked about is the file as it stands: a
        // save that may replace it does.
        EXPECT_EQ(expected, LookAt(file_));
        EXPECT_TRUE(SaveKnowledgeBase(Taught(), file_, &expected).saved());
        EXPECT_EQ(ReadFile(file_), testing_support::kTwoRecordList);
    }
}

// Another program writes over the list the moment the game's new one is in
// place: the stamp the save gives back is the new file's before the rename,
// so the next save still sees that change.
struct WrittenOverAfterTheRename {
    static inline fs::path target;
    static int Rename(const char* from, const char* to) {
        EXPECT_NO_FATAL_FAILURE(testing_support::WaitForTheClockToPass(from));
        const int result = ::rename(from, to);
        std::string same = testing_support::ReadFile(target);
        same[0] = 'X';  // the same size
        testing_support::WriteFile(target, same);
        return result;
    }
};

TEST_F(SafeSaveTest, TheStampOfASaveIsTakenBeforeItsRename) {
    WrittenOverAfterTheRename::target = file_;
    FileOps ops = SystemFileOps();
    ops.rename = WrittenOverAfterTheRename::Rename;
    ListSeen expected = LookAt(file_);
    SaveOutcome out;
    {
        const ScopedFileOps overwriting(ops);
        out = SaveKnowledgeBase(Taught(), file_, &expected);
    }
    ASSERT_EQ(out.status, SaveStatus::Saved) << out.reason;
    EXPECT_EQ(out.written.digest, DigestOf(testing_support::kTwoRecordList));
    ListSeen written = out.written;
    EXPECT_FALSE(StillAsSeen(written, file_));
}

int FailOpenDirectory(const char*) {
    errno = EACCES;
    return -1;
}

TEST_F(SafeSaveTest, FolderFlushFailingLeavesTheNewListAndWarns) {
    FileOps ops = SystemFileOps();
    ops.openDirectory = FailOpenDirectory;
    const ScopedFileOps unflushed(ops);
    const SaveOutcome out = SaveKnowledgeBase(Taught(), file_);
    EXPECT_EQ(out.status, SaveStatus::SavedNotDurable);
    EXPECT_FALSE(out.reason.empty());
    EXPECT_EQ(ReadFile(file_), SerializeKnowledgeBase(Taught()));
}

}  // namespace
}  // namespace knowledge
