// SPDX-License-Identifier: GPL-3.0-or-later
// One game per list. The lock, the runtime folder and the socket's peer are
// judged at their functions, with other processes (and, where the tests run
// as root, other users) holding or calling; the whole claim with the real
// game, started in a folder as a player's double click starts it, while the
// test process plays the running game.
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/ListClaim.h"
#include "knowledge/FileStamp.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/TestFiles.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing_support::ReadFile;
using testing_support::WriteFile;

// Every name in a folder tree with its stamp: what "touches nothing" means.
std::map<std::string, knowledge::FileStamp> Snapshot(const fs::path& folder) {
    std::map<std::string, knowledge::FileStamp> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        out[entry.path().string()] = knowledge::StampOf(entry.path());
    return out;
}

// The other user of the tests that need one: nobody, where the tests run as
// root; none otherwise.
struct OtherUser {
    uid_t uid;
    gid_t gid;
};
std::optional<OtherUser> Nobody() {
    if (::geteuid() != 0)
        return std::nullopt;
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        return std::nullopt;
    return OtherUser{nobody->pw_uid, nobody->pw_gid};
}
constexpr const char* kNeedsRoot =
    "judged only when the tests run as root, which acts as the other user (nobody)";

bool Become(const OtherUser& user) {
    return ::setgroups(0, nullptr) == 0 && ::setgid(user.gid) == 0 && ::setuid(user.uid) == 0;
}

void Tell(int report, char what) {
    if (::write(report, &what, 1) != 1)
        ::_exit(3);
}

char Code(LockOutcome outcome) {
    switch (outcome) {
        case LockOutcome::Taken:
            return 't';
        case LockOutcome::HeldByAnother:
            return 'h';
        case LockOutcome::Unmade:
            break;
    }
    return 'u';
}

sockaddr_un AddressOf(const std::string& path) {
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
}
Fd Bound(const std::string& path) {
    Fd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_un address = AddressOf(path);
    EXPECT_EQ(::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
        << path << ": " << std::strerror(errno);
    return socket;
}
Fd Connected(const std::string& path) {
    Fd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_un address = AddressOf(path);
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return Fd();
    return socket;
}

// Another process, as this user or another: body runs in it and tells its
// outcome in one byte, and the process then stays, holding whatever it
// took, until it is killed or the test process ends. The child uses no Qt.
class Child {
  public:
    explicit Child(const std::function<void(int report)>& body,
                   std::optional<OtherUser> as = std::nullopt) {
        int report[2];
        int go[2];
        if (::pipe(report) != 0 || ::pipe(go) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(report[0]);
            ::close(go[1]);
            if (as && !Become(*as))
                Tell(report[1], '!');
            else
                body(report[1]);
            char ignored;
            if (::read(go[0], &ignored, 1) < 0)
                ::_exit(2);
            ::_exit(0);
        }
        ::close(report[1]);
        ::close(go[0]);
        report_ = Fd(report[0]);
        go_ = Fd(go[1]);
    }
    ~Child() { Kill(); }

    // The byte the child told, or 0 when it told none in time. The event
    // loop runs meanwhile, so that a claim of this process can answer it.
    char Report() {
        char what = 0;
        (void)QTest::qWaitFor(
            [&] {
                pollfd wait = {report_.get(), POLLIN, 0};
                return ::poll(&wait, 1, 0) == 1 && ::read(report_.get(), &what, 1) >= 0;
            },
            10000);
        return what;
    }
    // SIGKILL: it ends with no chance to give anything back.
    void Kill() {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    Fd report_;
    Fd go_;
};

std::string LockOf(const fs::path& list) {
    return LockPathFor(CanonicalList(list)).toStdString();
}
std::string DoorOf(const fs::path& list) {
    return SocketPathFor(CanonicalList(list));
}

class ListClaimTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        // The games' doors, where only this test looks.
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (root() / "config").c_str());
        fs::create_directories(root() / "play");
    }
    void TearDown() override {
        for (auto& game : games_)
            if (game->state() != QProcess::NotRunning) {
                game->kill();
                game->waitForFinished(5000);
            }
    }

    fs::path root() const { return temp_.path(); }
    // A folder every user may pass through (the temporary folders are the
    // test's alone), for the processes of another user.
    fs::path Open() {
        if (!open_) {
            open_ = std::make_unique<QTemporaryDir>();
            fs::permissions(open_->path().toStdString(), fs::perms(0755));
        }
        return open_->path().toStdString();
    }

    // A real game started in folder; the test's own event loop runs while it
    // does, so that a claim held here can answer it.
    QProcess* StartGame(const fs::path& folder, const QString& loggingRules = QString()) {
        auto game = std::make_unique<QProcess>();
        game->setWorkingDirectory(QString::fromStdString(folder.string()));
        if (!loggingRules.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);
            game->setProcessEnvironment(environment);
        }
        game->setProcessChannelMode(QProcess::MergedChannels);
        game->start(QStringLiteral(PONDERIX_GAME), {});
        EXPECT_TRUE(game->waitForStarted(10000));
        games_.push_back(std::move(game));
        return games_.back().get();
    }
    static bool Ends(QProcess* game) {
        return QTest::qWaitFor([game] { return game->state() == QProcess::NotRunning; }, 15000);
    }

    testing_support::TempWorkDir temp_;
    QTemporaryDir runtime_;
    std::unique_ptr<QTemporaryDir> open_;
    std::vector<std::unique_ptr<QProcess>> games_;
};

TEST_F(ListClaimTest, ASecondGameOnTheSameListRaisesTheFirstAndEndsTouchingNothing) {
    const fs::path play = root() / "play";
    const fs::path elsewhere = root() / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directory_symlink(play, root() / "same-folder");
    fs::create_symlink(play / "objects.lst", elsewhere / "objects.lst");
    const struct {
        const char* name;
        bool listExists;
        fs::path secondFolder;
    } cases[] = {
        {"the same folder", true, play},
        {"the folder by a link", true, root() / "same-folder"},
        {"a list that is a link to it", true, elsewhere},
        {"no list yet", false, play},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(play / "objects.lst");
        if (c.listExists)
            WriteFile(play / "objects.lst", testing_support::kTwoRecordList);
        ListClaim first(play / "objects.lst");
        ASSERT_EQ(first.state(), ListClaim::State::Held);
        QSignalSpy raised(&first, &ListClaim::raiseRequested);
        const auto before = Snapshot(root());

        QProcess* second = StartGame(c.secondFolder);
        ASSERT_TRUE(Ends(second)) << second->readAll().toStdString();
        const std::string said = second->readAll().toStdString();
        EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second->exitCode(), 0) << said;
        EXPECT_NE(said.find("already runs"), std::string::npos) << said;
        EXPECT_EQ(raised.count(), 1);
        // No settings, no list, no lock: nothing of the folders changed.
        EXPECT_EQ(Snapshot(root()), before);
        if (c.listExists) {
            EXPECT_EQ(ReadFile(play / "objects.lst"), testing_support::kTwoRecordList);
        }
    }
}

// The notes for a person at a terminal are Qt's logging, filtered as such.
TEST_F(ListClaimTest, TheSecondStartsNoteIsLoggedUnderItsCategory) {
    const fs::path play = root() / "play";
    const std::string note = "ponderix.claim: Ponderix already runs on " +
                             CanonicalList(play / "objects.lst").string() +
                             ": its window has been brought to the front.\n";
    const struct {
        const char* rules;
        bool shown;
    } cases[] = {
        {"", true},
        {"ponderix.claim.info=false", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rules);
        ListClaim first(play / "objects.lst");
        ASSERT_EQ(first.state(), ListClaim::State::Held);
        QSignalSpy raised(&first, &ListClaim::raiseRequested);
        QProcess* second = StartGame(play, QString::fromLatin1(c.rules));
        ASSERT_TRUE(Ends(second));
        const std::string said = second->readAll().toStdString();
        EXPECT_EQ(second->exitCode(), 0) << said;
        EXPECT_EQ(raised.count(), 1);
        EXPECT_EQ(said.find(note) != std::string::npos, c.shown) << said;
    }
}

TEST_F(ListClaimTest, GamesOnOtherListsDoNotMeet) {
    const fs::path other = root() / "other";
    fs::create_directories(other);
    WriteFile(other / "objects.lst", testing_support::kTwoRecordList);
    ListClaim first(root() / "play" / "objects.lst");
    ASSERT_EQ(first.state(), ListClaim::State::Held);
    ListClaim beside(other / "objects.lst");
    EXPECT_EQ(beside.state(), ListClaim::State::Held);
    ListClaim again(root() / "play" / "objects.lst");
    EXPECT_EQ(again.state(), ListClaim::State::HeldByAnother);
}

TEST_F(ListClaimTest, AKilledGameLeavesALockTheNextGameTakesOver) {
    const fs::path play = root() / "play";
    WriteFile(play / "objects.lst", testing_support::kTwoRecordList);
    QProcess* game = StartGame(play);
    const QString lock = LockPathFor(CanonicalList(play / "objects.lst"));
    const QByteArray pid = QByteArray::number(game->processId());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ReadFile(lock.toStdString()).rfind(pid.toStdString() + "\n", 0) == 0; },
        15000));
    {
        ListClaim meanwhile(play / "objects.lst");
        EXPECT_EQ(meanwhile.state(), ListClaim::State::HeldByAnother);
    }
    game->kill();  // SIGKILL: no chance to remove its lock
    ASSERT_TRUE(Ends(game));
    ASSERT_TRUE(fs::exists(lock.toStdString()));

    ListClaim next(play / "objects.lst");
    EXPECT_EQ(next.state(), ListClaim::State::Held);
    EXPECT_EQ(ReadFile(lock.toStdString()).rfind(std::to_string(::getpid()) + "\n", 0), 0u);
}

TEST_F(ListClaimTest, StaleTemporaryFilesGoOnlyOnceTheGameHoldsTheList) {
    const fs::path play = root() / "play";
    WriteFile(play / "objects.lst", testing_support::kTwoRecordList);
    const fs::path stale = play / ".objects.lst.tmp-Ab3xZ9";
    const fs::path unlike = play / ".objects.lst.tmp-notours";
    WriteFile(stale, "half a list");
    WriteFile(unlike, "not a save's");
    {
        // While another game holds the list it may be saving: nothing goes.
        ListClaim running(play / "objects.lst");
        QProcess* second = StartGame(play);
        ASSERT_TRUE(Ends(second));
        EXPECT_TRUE(fs::exists(stale));
    }
    QProcess* game = StartGame(play);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fs::exists(stale); }, 15000));
    EXPECT_TRUE(fs::exists(unlike));
    EXPECT_EQ(ReadFile(play / "objects.lst"), testing_support::kTwoRecordList);
    EXPECT_EQ(game->state(), QProcess::Running);
}

// The lock at its function, and the claim that takes it.

TEST_F(ListClaimTest, TheLockIsTheKernelsAndGoesWithItsGame) {
    const fs::path list = root() / "play" / "objects.lst";
    const std::string lock = LockOf(list);
    {
        // Another open file, in this very process: the kernel's lock counts,
        // not who holds it.
        const Lock other = TakeLock(lock);
        ASSERT_EQ(other.outcome, LockOutcome::Taken);
        EXPECT_EQ(ListClaim(list).state(), ListClaim::State::HeldByAnother);
    }
    {
        const ListClaim game(list);
        ASSERT_EQ(game.state(), ListClaim::State::Held);
        EXPECT_EQ(ReadFile(lock), std::to_string(::getpid()) + "\n");
        EXPECT_EQ(TakeLock(lock).outcome, LockOutcome::HeldByAnother);
        EXPECT_TRUE(fs::is_socket(DoorOf(list)));
    }
    // A game that ends leaves its folders as it found them.
    EXPECT_FALSE(fs::exists(lock));
    EXPECT_FALSE(fs::exists(DoorOf(list)));
}

TEST_F(ListClaimTest, AHolderKilledOutrightLetsGoAtOnce) {
    const fs::path list = root() / "play" / "objects.lst";
    const std::string lock = LockOf(list);
    Child holder([&](int report) {
        static Lock held;  // for the child's whole life
        held = TakeLock(lock);
        Tell(report, Code(held.outcome));
    });
    ASSERT_EQ(holder.Report(), 't');
    EXPECT_EQ(ListClaim(list).state(), ListClaim::State::HeldByAnother);
    holder.Kill();
    // No age to wait for and no process number to judge: the lock went
    // with its process, and the file it left says nothing.
    ASSERT_TRUE(fs::exists(lock));
    EXPECT_EQ(ListClaim(list).state(), ListClaim::State::Held);
}

TEST_F(ListClaimTest, WhatALeftLockFileHoldsLocksNoPlayerOut) {
    const fs::path list = root() / "play" / "objects.lst";
    const std::string lock = LockOf(list);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"garbage", "\0\xff\x7f not a number\r\n"s},
        {"the number of a running process", "1\n"},
        {"an earlier game's lock, with its host", "4242\nponderix-game\nsomehost\n"},
        {"a large file", std::string(1 << 20, '7')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(lock, c.bytes);
        {
            const ListClaim game(list);
            EXPECT_EQ(game.state(), ListClaim::State::Held);
            EXPECT_EQ(ReadFile(lock), std::to_string(::getpid()) + "\n");
        }
    }
}

TEST_F(ListClaimTest, ALockPathThatIsNoFileMakesNoLockAndIsLeftAlone) {
    const fs::path play = root() / "play";
    const fs::path list = play / "objects.lst";
    const fs::path lock = LockOf(list);
    const fs::path target = root() / "someone's file";
    const struct {
        const char* name;
        std::function<void()> make;
        bool targetThere;
    } cases[] = {
        {"a link to another file",
         [&] {
             WriteFile(target, "not a lock\n");
             fs::create_symlink(target, lock);
         },
         true},
        // Followed, it would make someone's file.
        {"a link to nothing", [&] { fs::create_symlink(target, lock); }, false},
        {"a folder", [&] { fs::create_directory(lock); }, false},
        // Opened as a file would be, it would hold the game at its open.
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(target);
        fs::remove(lock);
        c.make();
        const fs::file_status before = fs::symlink_status(lock);
        {
            ListClaim game(list);
            EXPECT_EQ(game.state(), ListClaim::State::Unclaimed);
            EXPECT_FALSE(fs::exists(DoorOf(list)));
            // The holder of nothing asks nobody and waits for nothing.
            EXPECT_FALSE(game.AskRunningGameToRaise());
            EXPECT_EQ(game.state(), ListClaim::State::Unclaimed);
        }
        EXPECT_EQ(fs::symlink_status(lock).type(), before.type());
        ASSERT_EQ(fs::exists(target), c.targetThere);
        if (c.targetThere) {
            EXPECT_EQ(ReadFile(target), "not a lock\n");
            EXPECT_EQ(TakeLock(target).outcome, LockOutcome::Taken);
        }
    }
}

TEST_F(ListClaimTest, AnotherUsersLockFileIsTakenAllTheSame) {
    const auto nobody = Nobody();
    if (!nobody)
        GTEST_SKIP() << "another user's lock file: " << kNeedsRoot;
    const fs::path list = root() / "play" / "objects.lst";
    const std::string lock = LockOf(list);
    WriteFile(lock, "4242\n");
    ASSERT_EQ(::chown(lock.c_str(), nobody->uid, nobody->gid), 0);
    const ListClaim game(list);
    EXPECT_EQ(game.state(), ListClaim::State::Held);
}

// What the player may not write, a lock opened for reading holds all the
// same; only a lock that cannot even be read or made leaves the game
// unguarded. The player is nobody where the tests run as root (whom no
// permission stops), and the test's own user otherwise.
TEST_F(ListClaimTest, ALockFileThePlayerMayNotWriteIsLockedForReading) {
    const auto nobody = Nobody();
    const fs::path folder = Open() / "play";
    const std::string lock = LockOf(folder / "objects.lst");
    const struct {
        const char* name;
        bool anotherUsersFile;
        bool lockFile;
        bool folderWritable;
        char want;  // with no other holder
    } cases[] = {
        {"another user's lock file in the player's folder", true, true, true, 't'},
        {"the player's lock file in a folder that became read-only", false, true, false, 't'},
        {"no lock file in a read-only folder", false, false, false, 'u'},
    };
    std::string skipped;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.anotherUsersFile && !nobody) {
            skipped += (skipped.empty() ? "" : "; ") + std::string(c.name);
            continue;
        }
        fs::remove_all(folder);
        fs::create_directory(folder);
        if (c.lockFile) {
            WriteFile(lock, "left behind\n");
            fs::permissions(lock, fs::perms(c.anotherUsersFile ? 0644 : 0444));
        }
        if (nobody) {
            // The folder is the player's; another user's file stays root's.
            ASSERT_EQ(::chown(folder.c_str(), nobody->uid, nobody->gid), 0);
            if (c.lockFile && !c.anotherUsersFile) {
                ASSERT_EQ(::chown(lock.c_str(), nobody->uid, nobody->gid), 0);
            }
        }
        fs::permissions(folder, fs::perms(c.folderWritable ? 0755 : 0555));
        const auto takeLock = [&](int report) { Tell(report, Code(TakeLock(lock).outcome)); };
        EXPECT_EQ(Child(takeLock, nobody).Report(), c.want);
        if (c.lockFile) {
            // The same file held by another: the lock for reading sees it.
            const Lock other = TakeLock(lock);
            ASSERT_EQ(other.outcome, LockOutcome::Taken);
            EXPECT_EQ(Child(takeLock, nobody).Report(), 'h');
            EXPECT_EQ(ReadFile(lock), "left behind\n");
        }
        fs::permissions(folder, fs::perms(0755));
    }
    if (!skipped.empty())
        GTEST_SKIP() << "rows not judged (" << skipped << "): " << kNeedsRoot;
}

// The runtime folder at its function: the socket goes only where no other
// user may write.

TEST_F(ListClaimTest, TheSocketGoesOnlyInAFolderThePlayersAlone) {
    const auto nobody = Nobody();
    const fs::path base = root() / "tmp";
    const fs::path xdg = root() / "xdg";
    const fs::path fallback = base / ("ponderix-" + std::to_string(::geteuid()));
    const fs::path mine = root() / "mine";
    enum Where { kXdg, kFallback, kNone };
    const auto folder = [](const fs::path& path, int mode) {
        fs::create_directory(path);
        fs::permissions(path, fs::perms(mode));
    };
    const auto othersFolder = [&](const fs::path& path) {
        folder(path, 0700);
        EXPECT_EQ(::chown(path.c_str(), nobody->uid, nobody->gid), 0);
    };
    const struct {
        const char* name;
        bool needsAnotherUser;
        const char* xdgValue;  // nullptr: unset; "xdg": the folder xdg; else as it is
        std::function<void()> make;
        Where want;
    } cases[] = {
        {"XDG_RUNTIME_DIR the player's, 0700", false, "xdg", [&] { folder(xdg, 0700); }, kXdg},
        {"XDG_RUNTIME_DIR readable by the group", false, "xdg", [&] { folder(xdg, 0750); }, kXdg},
        {"XDG_RUNTIME_DIR writable by all", false, "xdg", [&] { folder(xdg, 0777); }, kFallback},
        {"XDG_RUNTIME_DIR writable by the group", false, "xdg", [&] { folder(xdg, 0770); },
         kFallback},
        {"XDG_RUNTIME_DIR another user's", true, "xdg", [&] { othersFolder(xdg); }, kFallback},
        {"XDG_RUNTIME_DIR missing", false, "xdg", [] {}, kFallback},
        {"XDG_RUNTIME_DIR a file", false, "xdg", [&] { WriteFile(xdg, ""); }, kFallback},
        {"XDG_RUNTIME_DIR relative", false, "relative", [] {}, kFallback},
        {"XDG_RUNTIME_DIR unset: the folder is made", false, nullptr, [] {}, kFallback},
        {"XDG_RUNTIME_DIR empty", false, "", [] {}, kFallback},
        {"the player's own folder already there", false, nullptr, [&] { folder(fallback, 0700); },
         kFallback},
        {"the folder there writable by all", false, nullptr, [&] { folder(fallback, 0777); },
         kNone},
        {"the folder there readable by others", false, nullptr, [&] { folder(fallback, 0755); },
         kNone},
        {"the folder there another user's", true, nullptr, [&] { othersFolder(fallback); }, kNone},
        {"a link there to a folder of the player's", false, nullptr,
         [&] {
             folder(mine, 0700);
             fs::create_directory_symlink(mine, fallback);
         },
         kNone},
        {"a file there", false, nullptr, [&] { WriteFile(fallback, ""); }, kNone},
    };
    std::string skipped;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsAnotherUser && !nobody) {
            skipped += (skipped.empty() ? "" : "; ") + std::string(c.name);
            continue;
        }
        for (const fs::path& path : {base, xdg, mine})
            fs::remove_all(path);
        folder(base, 0755);
        c.make();
        std::string value;
        if (c.xdgValue)
            value = std::strcmp(c.xdgValue, "xdg") == 0 ? xdg.string() : c.xdgValue;
        const std::string got = PrivateRuntimeFolder(c.xdgValue ? value.c_str() : nullptr, base);
        const std::string want = c.want == kXdg        ? xdg.string()
                                 : c.want == kFallback ? fallback.string()
                                                       : "";
        EXPECT_EQ(got, want);
        if (c.want == kFallback) {
            struct stat made;
            ASSERT_EQ(::lstat(fallback.c_str(), &made), 0);
            EXPECT_TRUE(S_ISDIR(made.st_mode));
            EXPECT_EQ(made.st_mode & 07777, 0700u);
        }
    }
    if (!skipped.empty())
        GTEST_SKIP() << "rows not judged (" << skipped << "): " << kNeedsRoot;
}

// The socket's peer: each side believes only a process of its own user.

TEST_F(ListClaimTest, APeerIsBelievedOnlyAsThePlayer) {
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    const Fd mine(pair[0]);
    const Fd theirs(pair[1]);
    EXPECT_TRUE(PeerIsThisUser(mine.get()));
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const Fd readEnd(pipeEnds[0]);
    const Fd writeEnd(pipeEnds[1]);
    EXPECT_FALSE(PeerIsThisUser(readEnd.get()));  // not a socket at all

    const auto nobody = Nobody();
    if (!nobody)
        GTEST_SKIP() << "a peer of another user: " << kNeedsRoot;
    const std::string door = (Open() / "door").string();
    // Bound where only root may, then listening as nobody: the peer is the
    // user that listens.
    Child listener([&](int report) {
        const Fd socket = Bound(door);
        Tell(report, Become(*nobody) && ::listen(socket.get(), 1) == 0 ? 'l' : '!');
        for (;;)
            ::close(::accept(socket.get(), nullptr, nullptr));
    });
    ASSERT_EQ(listener.Report(), 'l');
    const Fd caller = Connected(door);
    ASSERT_TRUE(caller);
    EXPECT_FALSE(PeerIsThisUser(caller.get()));
}

// At the player's own door, a process of another user that answers as a game
// would: it binds where the game would, then gives up root and listens.
TEST_F(ListClaimTest, AListenerOfAnotherUserCannotPassForTheGame) {
    const auto nobody = Nobody();
    const fs::path list = root() / "play" / "objects.lst";
    const std::string door = DoorOf(list);
    const Lock held = TakeLock(LockOf(list));
    ASSERT_EQ(held.outcome, LockOutcome::Taken);
    const struct {
        const char* name;
        std::optional<OtherUser> as;
        bool believed;
    } cases[] = {
        {"a listener of the player's", std::nullopt, true},
        {"a listener of another user", nobody, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.believed && !nobody)
            GTEST_SKIP() << "a listener of another user: " << kNeedsRoot;
        fs::remove(door);
        Child listener([&](int report) {
            const Fd socket = Bound(door);
            const bool ready = (!c.as || Become(*c.as)) && ::listen(socket.get(), 1) == 0;
            Tell(report, ready ? 'l' : '!');
            for (;;) {
                const Fd caller(::accept(socket.get(), nullptr, nullptr));
                char line[16];
                if (::recv(caller.get(), line, sizeof line, 0) > 0)
                    ::send(caller.get(), "raised\n", 7, MSG_NOSIGNAL);
            }
        });
        ASSERT_EQ(listener.Report(), 'l');
        ListClaim second(list);
        ASSERT_EQ(second.state(), ListClaim::State::HeldByAnother);
        EXPECT_EQ(second.AskRunningGameToRaise(), c.believed);
        EXPECT_EQ(second.state(),
                  c.believed ? ListClaim::State::HeldByAnother : ListClaim::State::HeldButSilent);
    }
}

TEST_F(ListClaimTest, TheGameAnswersNoCallerOfAnotherUser) {
    const auto nobody = Nobody();
    const fs::path list = root() / "play" / "objects.lst";
    const std::string door = DoorOf(list);
    const struct {
        const char* name;
        std::optional<OtherUser> as;
        char want;
    } cases[] = {
        {"a caller of the player's", std::nullopt, 'r'},
        {"a caller of another user", nobody, 'n'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.want == 'n' && !nobody)
            GTEST_SKIP() << "a caller of another user: " << kNeedsRoot;
        ListClaim game(list);
        ASSERT_EQ(game.state(), ListClaim::State::Held);
        QSignalSpy raised(&game, &ListClaim::raiseRequested);
        // Let the other user reach the door, as a folder kept wrongly would.
        fs::permissions(runtime_.path().toStdString(), fs::perms(c.as ? 0711 : 0700));
        fs::permissions(door, fs::perms(c.as ? 0777 : 0755));
        Child caller(
            [&](int report) {
                const Fd socket = Connected(door);
                char line[16] = {};
                pollfd wait = {socket.get(), POLLIN, 0};
                const bool answered = socket &&
                                      ::send(socket.get(), "raise\n", 6, MSG_NOSIGNAL) == 6 &&
                                      ::poll(&wait, 1, 5000) == 1 &&
                                      ::recv(socket.get(), line, sizeof line - 1, 0) > 0;
                Tell(report, !socket                                       ? 'c'
                             : answered && line == std::string("raised\n") ? 'r'
                                                                           : 'n');
            },
            c.as);
        EXPECT_EQ(caller.Report(), c.want);
        EXPECT_EQ(raised.count(), c.want == 'r' ? 1 : 0);
        fs::permissions(runtime_.path().toStdString(), fs::perms(0700));
    }
}

// A lock held by something that does not answer.

TEST_F(ListClaimTest, AHolderThatDoesNotAnswerIsToldApartFromAGame) {
    const fs::path list = root() / "play" / "objects.lst";
    const std::string lock = LockOf(list);
    const std::string door = DoorOf(list);
    std::optional<Fd> kept;
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"no socket at all", [] {}},
        {"the socket of a game that crashed", [&] { Bound(door); }},
        {"a socket that nobody accepts at",
         [&] {
             kept = Bound(door);
             ASSERT_EQ(::listen(kept->get(), 1), 0);
         }},
        {"a socket file of another kind", [&] { WriteFile(door, "not a socket"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(door);
        kept.reset();
        c.make();
        // Held as a tool such as flock(1) holds it: no game behind it.
        const Lock holder = TakeLock(lock);
        ASSERT_EQ(holder.outcome, LockOutcome::Taken);
        ListClaim second(list);
        ASSERT_EQ(second.state(), ListClaim::State::HeldByAnother);
        EXPECT_FALSE(second.AskRunningGameToRaise(300));
        EXPECT_EQ(second.state(), ListClaim::State::HeldButSilent);
    }
}

TEST_F(ListClaimTest, AHolderGoneBeforeItAnswersLeavesTheListToTheNextGame) {
    const fs::path list = root() / "play" / "objects.lst";
    std::optional<Lock> holder = TakeLock(LockOf(list));
    ListClaim second(list);
    ASSERT_EQ(second.state(), ListClaim::State::HeldByAnother);
    holder.reset();
    EXPECT_FALSE(second.AskRunningGameToRaise());
    EXPECT_EQ(second.state(), ListClaim::State::Held);
}

TEST_F(ListClaimTest, TheBoxNamesTheLockAndQuitsUnlessThePlayerSaysPlay) {
    const fs::path play = root() / "play";
    const fs::path list = play / "objects.lst";
    const std::string lock = LockOf(list);
    const Lock holder = TakeLock(lock);
    WriteFile(lock, "what the holder wrote\n");
    ListClaim second(list);
    ASSERT_FALSE(second.AskRunningGameToRaise(100));
    ASSERT_EQ(second.state(), ListClaim::State::HeldButSilent);

    testing_support::ScriptedBoxes boxes;
    boxes.Press(toolkit::Answer::No).Press(toolkit::Answer::Yes);
    EXPECT_FALSE(second.AskToPlayAnyway());
    EXPECT_EQ(second.state(), ListClaim::State::HeldButSilent);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const testing_support::ShownBox& box = boxes.shown[0];
    EXPECT_EQ(box.text,
              QStringLiteral("Another Ponderix game seems to hold this list, but it does "
                             "not answer.\r\n\r\nThe lock file is .objects.lst.lock in ") +
                  QString::fromStdString(CanonicalList(list).parent_path().string()) +
                  QStringLiteral(".\r\n\r\nIf another game does play on this list, "
                                 "each may write over what the other learns.\r\n\r\n"
                                 "Play on this list anyway? No quits and leaves the "
                                 "list as it is."));
    EXPECT_EQ(box.title, QStringLiteral("Ponderix"));
    EXPECT_EQ(box.icon, toolkit::Icon::Warning);
    // Enter and Esc answer No.
    EXPECT_EQ(box.buttons, toolkit::Buttons::YesNoDefaultNo);

    EXPECT_TRUE(second.AskToPlayAnyway());
    EXPECT_EQ(second.state(), ListClaim::State::Unclaimed);
    EXPECT_TRUE(boxes.Exhausted());
    // Playing beside the holder takes nothing from it.
    EXPECT_EQ(TakeLock(lock).outcome, LockOutcome::HeldByAnother);
    EXPECT_EQ(ReadFile(lock), "what the holder wrote\n");
}

}  // namespace
}  // namespace app
