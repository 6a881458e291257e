// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "knowledge/ListFile.h"
#include "knowledge/SafeFile.h"
#include "knowledge/StaleFiles.h"
#include "tests/support/Lists.h"

namespace knowledge {
namespace {

namespace fs = std::filesystem;

// Checks that RemoveStaleTemporaries deletes what a killed save leaves beside a list and spares
// the other entries there. A forked child makes a real leftover by exiting inside the save's
// fsync. The parent then adds look-alike names, a directory and a symbolic link, runs the removal
// once and checks what remains.
class StaleFilesTest : public ::testing::Test {
  protected:
    void Write(const std::string& name) { testing_support::WriteFile(dir_ / name, "bytes"); }

    testing_support::TempFolder folder_;
    // Members are initialised in declaration order, so folder_ has to stay above dir_.
    const fs::path dir_ = folder_.path();
};

// A save killed after its temporary file was written and before the rename.
int DieInsteadOfFlushing(int) {
    ::_exit(0);
}

TEST_F(StaleFilesTest, WhatAKilledSaveLeftIsRemovedAndNothingElse) {
    const fs::path list = dir_ / kListFileName;
    testing_support::WriteFile(list, testing_support::kOneRecordList);
    // The child works on its own copy of the process, so neither the swapped fsync nor the exit
    // reaches the parent.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileOps dying = SystemFileOps();
        dying.fsync = &DieInsteadOfFlushing;
        const testing_support::ScopedFileOps guard(dying);
        KnowledgeBase kb;
        kb.PositionCount = 1;
        (void)SaveKnowledgeBase(kb, list);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    fs::path left;
    // Has to run before the look-alikes are written: until then, an entry other than the list can
    // only be the leftover.
    for (const auto& entry : fs::directory_iterator(dir_))
        if (entry.path() != list)
            left = entry.path();
    ASSERT_FALSE(left.empty()) << "the killed save left no temporary file";

    const struct {
        std::string name;
        bool removed;
    } others[] = {
        {".objects.lst.tmp-Ab3xZ9", true},
        {".objects.lst.tmp-Ab3xZ", false},    // too short for the save's pattern
        {".objects.lst.tmp-Ab3xZ9x", false},  // too long
        {".objects.lst.tmp-Ab3.Z9", false},   // not the letters and digits it uses
        {".other.lst.tmp-Ab3xZ9", false},     // another list's
        {"objects.lst.tmp-Ab3xZ9", false},
    };
    for (const auto& o : others)
        Write(o.name);
    // Both suffixes, Dir123 and Lnk123, are six letters and digits like Ab3xZ9, so the name alone
    // would match; what spares these two is that neither is a regular file. The link's target
    // exists, so a check that followed links would take it for one.
    fs::create_directory(dir_ / ".objects.lst.tmp-Dir123");
    fs::create_symlink(dir_ / ".other.lst.tmp-Ab3xZ9", dir_ / ".objects.lst.tmp-Lnk123");

    const auto removed = RemoveStaleTemporaries(list);
    // Two are the child's leftover and the one row marked true.
    EXPECT_EQ(removed.size(), 2u);
    EXPECT_FALSE(fs::exists(left));
    for (const auto& o : others)
        EXPECT_EQ(fs::exists(dir_ / o.name), !o.removed) << o.name;
    EXPECT_TRUE(fs::is_directory(dir_ / ".objects.lst.tmp-Dir123"));
    EXPECT_TRUE(fs::is_symlink(dir_ / ".objects.lst.tmp-Lnk123"));
    EXPECT_TRUE(fs::exists(list));
}

}  // namespace
}  // namespace knowledge
