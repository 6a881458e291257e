#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "knowledge/ListFile.h"
#include "knowledge/SafeFile.h"

namespace knowledge {
namespace {

namespace fs = std::filesystem;

const std::string kOld = "Is it alive?\r\na dog\r\na house\r\n";

// The list after the first teach: two records.
KnowledgeBase Taught() {
    KnowledgeBase kb;
    ParseKnowledgeBase("Is it alive?\r\n*2\r\na house\r\nDoes it bark\r\na dog\r\na cat\r\n", kb);
    return kb;
}

class SafeSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ponderix-save-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / kListFileName;
        std::ofstream(file_, std::ios::binary) << kOld;
    }
    void TearDown() override {
        SetFileOpsForTesting(nullptr);
        std::system(("chattr -i '" + dir_.string() + "' 2>/dev/null").c_str());
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    int EntriesInFolder() {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_))
            ++n;
        return n;
    }
    void ExpectOldListKept(const SaveOutcome& out) {
        EXPECT_EQ(out.status, SaveStatus::Failed);
        EXPECT_FALSE(out.reason.empty());
        EXPECT_EQ(Read(file_), kOld);
        EXPECT_EQ(EntriesInFolder(), 1) << "a temporary file was left behind";
    }

    fs::path dir_;
    fs::path file_;
};

TEST_F(SafeSaveTest, ReplacesTheFileWholeAndKeepsItsPermissions) {
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const SaveOutcome out = SaveKnowledgeBase(Taught(), file_);
    EXPECT_EQ(out.status, SaveStatus::Saved) << out.reason;
    EXPECT_EQ(Read(file_), SerializeKnowledgeBase(Taught()));
    EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(EntriesInFolder(), 1);
}

TEST_F(SafeSaveTest, SymbolicLinkStaysALinkAndItsTargetChanges) {
    const fs::path real = dir_ / "real.lst";
    fs::rename(file_, real);
    fs::create_symlink("real.lst", file_);
    ASSERT_TRUE(SaveKnowledgeBase(Taught(), file_).saved());
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_)));
    EXPECT_EQ(Read(real), SerializeKnowledgeBase(Taught()));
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
ssize_t ShortWrite(int fd, const void* data, size_t size) {
    return ::write(fd, data, size > 1 ? size / 2 : size);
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
        {"short write", with([](FileOps& o) { o.write = ShortWrite; })},
        {"fsync", with([](FileOps& o) { o.fsync = FailFsync; })},
        {"close", with([](FileOps& o) { o.close = FailClose; })},
        {"rename", with([](FileOps& o) { o.rename = FailRename; })},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.step);
        SetFileOpsForTesting(&fault.ops);
        ExpectOldListKept(SaveKnowledgeBase(Taught(), file_));
        SetFileOpsForTesting(nullptr);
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

int FailOpenDirectory(const char*) {
    errno = EACCES;
    return -1;
}

TEST_F(SafeSaveTest, FolderFlushFailingLeavesTheNewListAndWarns) {
    FileOps ops = SystemFileOps();
    ops.openDirectory = FailOpenDirectory;
    SetFileOpsForTesting(&ops);
    const SaveOutcome out = SaveKnowledgeBase(Taught(), file_);
    EXPECT_EQ(out.status, SaveStatus::SavedNotDurable);
    EXPECT_FALSE(out.reason.empty());
    EXPECT_EQ(Read(file_), SerializeKnowledgeBase(Taught()));
}

}  // namespace
}  // namespace knowledge
