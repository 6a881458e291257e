// SPDX-License-Identifier: GPL-3.0-or-later
// The list file under real faults: a full disk, a read-only file system, an
// immutable file and a save killed at random moments. Each must leave the
// old list or the new one, whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "knowledge/ListFile.h"
#include "knowledge/SafeFile.h"
#include "tests/support/Lists.h"

namespace knowledge {
namespace {

namespace fs = std::filesystem;

using testing_support::EntriesIn;
using testing_support::ReadFile;
using testing_support::WriteFile;
// Puts a known list on disk, makes saving over it fail or die midway, and compares the bytes left
// behind with the lists that are allowed there. The tests that mount file systems run their body
// in a forked child, so they report by a returned string, empty for success, which the child sends
// through a pipe and the parent turns into a test result. The immutable file test shares their
// check of the old list but runs in the test process. The kill test instead alternates two large
// lists and accepts either.
const std::string& kOld = testing_support::kOneRecordList;

// Fills positions 1 to kMaxPositions to make the file big. The tag goes into each question and
// no-answer, so lists with different tags differ throughout.
KnowledgeBase Large(const std::string& tag) {
    KnowledgeBase kb;
    kb.PositionCount = kMaxPositions;
    for (int p = 1; p <= kMaxPositions; ++p) {
        kb.Questions[p] = "Question " + std::to_string(p) + " of list " + tag + "?";
        kb.YesAnswers[p] = "*" + std::to_string(p + 1);
        kb.NoAnswers[p] = "an object with a name long enough to fill the disk, " + tag;
    }
    return kb;
}

// What must hold after a save that could not be done.
std::string CheckOldListKept(const SaveOutcome& out, const fs::path& dir) {
    if (out.status != SaveStatus::Failed)
        return "the save did not report its failure";
    if (out.reason.empty())
        return "the failure came without a reason";
    if (ReadFile(dir / kListFileName) != kOld)
        return "the old list was changed";
    // The list itself is the one entry allowed, so a second one must come from the failed save.
    if (EntriesIn(dir) != 1)
        return "a temporary file was left behind";
    return {};
}

// Sends the text in a single write because the kernel takes an id map only once; a short write
// counts as failure. The file must already exist.
bool WriteAll(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// Exit status by which the child asks for a skip, distinct from 0 for success and 1 for failure.
constexpr int kSkipped = 77;

// Runs body in a child process with a private mount namespace, so that a
// crashed test leaves no mount behind. Body returns "" on success.
void InPrivateMounts(const std::function<std::string(const fs::path&)>& body) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        // Leaves with _exit so that the child neither runs exit handlers nor flushes output
        // buffers copied from the parent.
        auto finish = [&](int code, const std::string& message) {
            (void)!::write(pipeFds[1], message.data(), message.size());
            ::_exit(code);
        };
        // Both ids are read before unshare, since inside a new user namespace they show as the
        // overflow id until a map is written.
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWNS) != 0) {
            // Not root: a user namespace may still allow private mounts.
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                finish(kSkipped, std::string("mount namespaces are not allowed here: ") +
                                     std::strerror(errno));
            // Without privileges the kernel refuses a gid_map until setgroups is denied, so this
            // write comes first.
            WriteAll("/proc/self/setgroups", "deny");
            // Maps one id to itself: user 1000 writes "1000 1000 1".
            WriteAll("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1");
            WriteAll("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
        }
        // The new namespace may inherit shared propagation, which would carry the mounts below
        // back to the host.
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            finish(kSkipped, std::string("cannot make mounts private: ") + std::strerror(errno));
        char pattern[] = "/tmp/ponderix-mount-XXXXXX";
        if (!::mkdtemp(pattern))
            finish(1, "mkdtemp failed");
        const fs::path dir = pattern;
        std::string message;
        // An exception must not unwind into the child's copy of the test runner. Caught here, it
        // becomes the message, and the unmount still comes before the rmdir, which fails on a
        // mount point.
        try {
            message = body(dir);
        } catch (const std::exception& e) {
            message = e.what();
        }
        ::umount2(pattern, MNT_DETACH);
        ::rmdir(pattern);
        finish(message.empty() ? 0 : 1, message);
    }
    ::close(pipeFds[1]);
    std::string message;
    char buffer[256];
    // Reads to end of file before waiting, as a child blocked on a full pipe would never exit. The
    // end only comes because the parent has closed its own write end.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, n);
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died: " << message;
    // The skip returns from this helper only, so callers should do nothing after it.
    if (WEXITSTATUS(status) == kSkipped)
        GTEST_SKIP() << message;
    EXPECT_EQ(WEXITSTATUS(status), 0) << message;
}

std::string MountTmpfs(const fs::path& dir, const char* options) {
    if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, options) != 0)
        return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    return {};
}

TEST(Faults, FullDiskKeepsTheOldList) {
    InPrivateMounts([](const fs::path& dir) -> std::string {
        // The size must hold the old list but not the new one beside it; if Large shrank enough to
        // fit, the save would succeed and the check would fail.
        if (auto error = MountTmpfs(dir, "size=16k"); !error.empty())
            return error;
        WriteFile(dir / kListFileName, kOld);
        return CheckOldListKept(SaveKnowledgeBase(Large("new"), dir / kListFileName), dir);
    });
}

TEST(Faults, ReadOnlyFileSystemKeepsTheOldList) {
    InPrivateMounts([](const fs::path& dir) -> std::string {
        if (auto error = MountTmpfs(dir, "size=1m"); !error.empty())
            return error;
        // The old list has to be written while the mount is still writable.
        WriteFile(dir / kListFileName, kOld);
        if (::mount("tmpfs", dir.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return std::string("cannot remount read-only: ") + std::strerror(errno);
        return CheckOldListKept(SaveKnowledgeBase(Large("new"), dir / kListFileName), dir);
    });
}

TEST(Faults, ImmutableFileKeepsTheOldList) {
    const fs::path dir =
        fs::temp_directory_path() / ("ponderix-immutable-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / kListFileName;
    WriteFile(file, kOld);
    if (std::system(("chattr +i '" + file.string() + "' 2>/dev/null").c_str()) != 0) {
        fs::remove_all(dir);
        GTEST_SKIP() << "chattr +i needs root and a file system that supports it";
    }
    // The result is kept rather than asserted at once, because the immutable flag must be cleared
    // before the directory can be removed.
    const std::string failure = CheckOldListKept(SaveKnowledgeBase(Large("new"), file), dir);
    std::system(("chattr -i '" + file.string() + "' 2>/dev/null").c_str());
    fs::remove_all(dir);
    EXPECT_EQ(failure, "");
}

TEST(Faults, KilledSavesLeaveTheOldListOrTheNewOneWhole) {
    const fs::path dir =
        fs::temp_directory_path() / ("ponderix-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / kListFileName;
    const KnowledgeBase a = Large("A");
    const KnowledgeBase b = Large("B");
    const std::string bytesA = SerializeKnowledgeBase(a);
    const std::string bytesB = SerializeKnowledgeBase(b);
    WriteFile(file, bytesA);

    // The fixed seed repeats the same delays of 0 to 4000 microseconds, though where a kill lands
    // in a save still depends on scheduling.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delay(0, 4000);
    constexpr int kKills = 200;
    int survived = 0;
    for (int i = 0; i < kKills; ++i) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves in turn without end, so only the kill stops it and it never returns
            // into the test.
            for (bool toB = true;; toB = !toB)
                (void)SaveKnowledgeBase(toB ? b : a, file);
        }
        ::usleep(delay(random));
        ::kill(child, SIGKILL);
        // Waiting reaps the child, so it can no longer touch the file when the bytes are read.
        int status = 0;
        ::waitpid(child, &status, 0);

        KnowledgeBase loaded;
        const std::string bytes = ReadFile(file);
        // The bytes must match one list exactly, and the loader must also accept them and give
        // back one of the two.
        const bool whole = (bytes == bytesA || bytes == bytesB) &&
                           LoadKnowledgeBase(loaded, file).ok() && (loaded == a || loaded == b);
        if (!whole) {
            ADD_FAILURE() << "a cut or unreadable list after kill " << i;
            WriteFile(file, bytesA);  // the next kill starts from a whole list again
            continue;
        }
        ++survived;
    }
    // Subtracts the list itself. Leftover temporaries are reported but don't fail the test, since
    // a killed process can't clean up.
    const int stale = EntriesIn(dir) - 1;
    // The count of kills after which the list was whole: the figure a reader
    // of the report compares with the number of kills.
    RecordProperty("kills", kKills);
    RecordProperty("kills_survived", survived);
    RecordProperty("stale_temporary_files", stale);

    // Temporaries left by killed saves change nothing for the next save and load.
    ASSERT_TRUE(SaveKnowledgeBase(b, file).saved());
    KnowledgeBase loaded;
    ASSERT_TRUE(LoadKnowledgeBase(loaded, file).ok());
    EXPECT_TRUE(loaded == b);
    EXPECT_EQ(ReadFile(file), bytesB);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace knowledge
