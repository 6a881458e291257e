// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "knowledge/FileStamp.h"
#include "knowledge/ListFile.h"
#include "tests/support/Lists.h"

namespace knowledge {
namespace {

namespace fs = std::filesystem;

using testing_support::kOneRecordList;
using testing_support::ReadFile;
using testing_support::WriteFile;

// The same length as kOneRecordList: a same-size edit.
const std::string kSameSizeEdit = "Is it alive?\r\na cow\r\na house\r\n";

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
// replace it without asking: only when it still holds the bytes the game saw.
TEST_F(FileStampTest, ASaveAsksOnlyWhenTheBytesDiffer) {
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
        {"an edit of another size", [](const fs::path& f) { WriteFile(f, kOneRecordList + "x"); },
         false},
        {"replaced by another list renamed over it",
         [](const fs::path& f) {
             WriteFile(f.parent_path() / "other", kSameSizeEdit);
             fs::rename(f.parent_path() / "other", f);
         },
         false},
        {"replaced by a folder",
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_directory(f);
         },
         false},
        {"only touched", [](const fs::path& f) { fs::last_write_time(f, fs::file_time_type{}); },
         true},
        {"the same bytes written again", [](const fs::path& f) { WriteFile(f, kOneRecordList); },
         true},
        {"replaced by a copy of the same bytes",
         [](const fs::path& f) {
             WriteFile(f.parent_path() / "other", kOneRecordList);
             fs::rename(f.parent_path() / "other", f);
         },
         true},
        {"deleted: nobody's work is in it", [](const fs::path& f) { fs::remove(f); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(file_);
        WriteFile(file_, kOneRecordList);
        ListSeen seen = LookAt(file_);
        ASSERT_TRUE(seen->digest);
        ASSERT_NO_FATAL_FAILURE(testing_support::WaitForTheClockToPass(file_));
        ASSERT_NO_FATAL_FAILURE(c.change(file_));
        EXPECT_EQ(StillAsSeen(seen, file_), c.stillAsSeen);
        // Once looked at, the file as it stands is what the next look starts from.
        if (fs::exists(file_)) {
            EXPECT_EQ(seen->stamp, StampOf(file_));
        }
    }
}

TEST_F(FileStampTest, NothingKnownYetMayBeReplaced) {
    ListSeen nothing;
    EXPECT_TRUE(StillAsSeen(nothing, file_));
    EXPECT_FALSE(nothing);
}

// The load sees the file as the save's check later does.
TEST_F(FileStampTest, TheLoadSeesTheFileAsALookDoes) {
    KnowledgeBase kb;
    const LoadOutcome loaded = LoadKnowledgeBase(kb, file_);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.seen, LookAt(file_));
    EXPECT_EQ(loaded.seen.digest, DigestOf(kOneRecordList));
}

// XXH64's own values; and the same bytes cut anywhere give the same digest,
// while one byte changed anywhere gives another.
TEST(Digest, IsXxh64HoweverTheBytesAreCut) {
    EXPECT_EQ(DigestOf(""), 0xEF46DB3751D8E999ULL);
    EXPECT_EQ(DigestOf("abc"), 0x44BC2CF5AD770999ULL);
    std::string bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += static_cast<char>(i * 7 + 3);
    EXPECT_EQ(DigestOf(bytes), 0x5F235FA033F1A3FBULL);
    for (const size_t piece : {1, 3, 8, 31, 32, 33, 100, 999}) {
        SCOPED_TRACE(piece);
        Digest digest;
        for (size_t at = 0; at < bytes.size(); at += piece)
            digest.Add(std::string_view(bytes).substr(at, piece));
        EXPECT_EQ(digest.Value(), DigestOf(bytes));
    }
    for (const size_t at : {0, 31, 32, 500, 996, 999}) {
        std::string changed = bytes;
        changed[at] ^= 1;
        EXPECT_NE(DigestOf(changed), DigestOf(bytes)) << at;
    }
}

}  // namespace
}  // namespace knowledge
