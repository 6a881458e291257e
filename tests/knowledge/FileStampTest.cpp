// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "Lists.h"
#include "knowledge/FileStamp.h"

namespace knowledge {
namespace {

namespace fs = std::filesystem;

using testing_support::kOneRecordList;
using testing_support::ReadFile;
using testing_support::WriteFile;

// The same length as kOneRecordList: a same-size edit.
const std::string kSameSizeEdit = "Is it alive?\r\na cow\r\na house\r\n";

long long ChangeTime(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    return static_cast<long long>(info.st_ctim.tv_sec) * 1000000000LL + info.st_ctim.tv_nsec;
}

// File times move in the kernel's coarse ticks: waits until a change made
// now gets a later change time than the file has, so that the test does not
// depend on where in a tick it runs.
void WaitForTheClockToPass(const fs::path& file) {
    const fs::path probe = file.parent_path() / "clock";
    const long long then = ChangeTime(file);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        WriteFile(probe, "tick");
        if (ChangeTime(probe) > then) {
            fs::remove(probe);
            return;
        }
    }
    FAIL() << "the change time never moved";
}

// The modification time put back to what it was, as touch -r does.
void PutBackModificationTime(const fs::path& file, const struct stat& before) {
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

class FileStampTest : public ::testing::Test {
  protected:
    void SetUp() override { WriteFile(file_, kOneRecordList); }

    testing_support::TempFolder folder_;
    const fs::path dir_ = folder_.path();
    const fs::path file_ = dir_ / "objects.lst";
};

// What another program may do to the list, and whether a save may then
// replace it without asking.
TEST_F(FileStampTest, EveryChangeAnotherProgramMakesIsSeen) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> change;
        bool stillAsSeen;
    } cases[] = {
        {"nothing", [](const fs::path&) {}, true},
        {"a same-size edit with its modification time put back",
         [](const fs::path& f) {
             struct stat before {};
             ASSERT_EQ(::stat(f.c_str(), &before), 0);
             WriteFile(f, kSameSizeEdit);
             PutBackModificationTime(f, before);
         },
         false},
        {"only touched back (touch -r with its own time)",
         [](const fs::path& f) {
             struct stat before {};
             ASSERT_EQ(::stat(f.c_str(), &before), 0);
             PutBackModificationTime(f, before);
         },
         false},
        {"an edit of another size", [](const fs::path& f) { WriteFile(f, kOneRecordList + "x"); },
         false},
        {"replaced by another file renamed over it",
         [](const fs::path& f) {
             WriteFile(f.parent_path() / "other", kOneRecordList);
             fs::rename(f.parent_path() / "other", f);
         },
         false},
        {"deleted: nobody's work is in it", [](const fs::path& f) { fs::remove(f); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(file_, kOneRecordList);
        const ListSeen seen = StampOf(file_);
        ASSERT_NO_FATAL_FAILURE(WaitForTheClockToPass(file_));
        ASSERT_NO_FATAL_FAILURE(c.change(file_));
        EXPECT_EQ(StillAsSeen(seen, file_), c.stillAsSeen);
    }
}

TEST_F(FileStampTest, NothingKnownYetMayBeReplaced) {
    EXPECT_TRUE(StillAsSeen(ListSeen{}, file_));
}

}  // namespace
}  // namespace knowledge
