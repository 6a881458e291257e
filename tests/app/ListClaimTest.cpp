// SPDX-License-Identifier: GPL-3.0-or-later
// One game per list, judged with the real game: the test process plays the
// running game and holds the claim; the game started beside it is a real
// process, started in a folder as a player's double click starts it.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "TestFiles.h"
#include "app/ListClaim.h"
#include "knowledge/FileStamp.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;

// Every name in a folder tree with its stamp: what "touches nothing" means.
std::map<std::string, knowledge::FileStamp> Snapshot(const fs::path& folder) {
    std::map<std::string, knowledge::FileStamp> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        out[entry.path().string()] = knowledge::StampOf(entry.path());
    return out;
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

    // A real game started in folder; the test's own event loop runs while it
    // does, so that a claim held here can answer it.
    QProcess* StartGame(const fs::path& folder) {
        auto game = std::make_unique<QProcess>();
        game->setWorkingDirectory(QString::fromStdString(folder.string()));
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

}  // namespace
}  // namespace app
