// SPDX-License-Identifier: GPL-3.0-or-later
// A list the player may not write, through a real teach: the save says why
// and replaces nothing, and the list keeps its bytes, mode and owner.
// Run as root, it runs itself again as another user (AsPlayer.h).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "knowledge/ListFile.h"
#include "play/BoardLogic.h"
#include "play/Module1.h"
#include "play/frmAdd.h"
#include "play/frmMain2.h"
#include "tests/support/AsPlayer.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Windows.h"
#include "toolkit/Controls.h"

namespace play {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;
using toolkit::Answer;

using testing_support::kPlayer;
using testing_support::kPlayerGroup;
// Doubles as the switch between the test's two roles: RunTestAsPlayer gets this name with the
// folder, and a run that finds it set plays in that folder and prepares nothing.
constexpr const char* kFolderVariable = "PONDERIX_PROTECTED_LIST_FOLDER";

// Plays to the guess "a dog", says it is wrong, teaches "a wolf" and checks
// what the failed save shows. Runs as whoever may not write the list.
void TeachInFolder(const fs::path& folder) {
    // LoadKnowledgeBase is given no path, so the list it reads is the one in the current
    // directory, which has to change before the load.
    const QString old = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder.string())));
    testing_support::ScriptedBoxes boxes;
    Module1 state;
    ASSERT_TRUE(knowledge::LoadKnowledgeBase(state.kb).ok());

    auto* board = new frmMain2(state);
    ASSERT_TRUE(testing_support::ShowActive(board));
    // Yes to the questions of records 1 and 2 leads to row 3, which holds the guess and not a
    // third question.
    testing_support::ClickNearLeft(board->Yes[1]);
    testing_support::ClickNearLeft(board->Yes[2]);
    ASSERT_TRUE(IsGuessCaption(board->Label1[3]->text().toStdString()));
    testing_support::ClickNearLeft(board->No[3]);
    testing_support::Flush();
    frmAdd* dialog = testing_support::OpenWindow<frmAdd>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(testing_support::Activate(dialog));
    dialog->Text1->setFocus();
    QTest::keyClicks(dialog->Text1, "a wolf");
    // "a wolf" already has its article, so leaving the field opens no box and the script below can
    // start at Step 2.
    QTest::keyClick(dialog->Text1, Qt::Key_Tab);
    QTest::keyClicks(dialog->Text2, "Does it howl");
    // Both answers are queued before the click because the boxes open while Command1 is handled:
    // Yes goes to Step 2, Ok to the report of the failed save.
    boxes.Press(Answer::Yes).Press(Answer::Ok);
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    testing_support::Flush();

    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].title, "Ponderix");
    EXPECT_EQ(boxes.shown[1].icon, toolkit::Icon::Error);
    EXPECT_EQ(boxes.shown[1].text,
              "The list could not be saved to objects.lst.\r\n"
              "The file objects.lst may not be changed (Permission denied).\r\n\r\n"
              "What you taught stays in use until the program ends.");
    // The game goes on with what it was taught.
    EXPECT_EQ(state.kb.PositionCount, 3);
    EXPECT_NE(testing_support::OpenWindow<frmMain2>(), nullptr);
    // The windows work on state, a local of this function, so they have to go before it does.
    testing_support::CloseAllWindows();
    QDir::setCurrent(old);
}

TEST(ProtectedList, SaveLeavesAListThePlayerMayNotWriteAndSaysWhy) {
    if (const char* folder = std::getenv(kFolderVariable)) {
        TeachInFolder(folder);
        return;
    }
    // Permission bits do not stop root from writing, so a save made as root would succeed and
    // prove nothing.
    const bool root = ::geteuid() == 0;
    if (root && !testing_support::SetprivWorks())
        GTEST_SKIP() << "running as root, and setpriv cannot run the test as another user";

    // In both cases the player can read the list but not write it: in the first the owner's write
    // bit is missing, in the second the player is neither root nor in the owner's place, and 0644
    // gives others reading only.
    const struct {
        const char* name;
        fs::perms mode;
        bool anotherUsers;  // owned by root, the player being someone else
    } cases[] = {
        {"the player's own list, made read-only (0444)",
         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, false},
        {"another user's list (0644)",
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
             fs::perms::others_read,
         true},
    };
    // A case that needs root is noted here instead of skipping at once, so that the remaining
    // cases still run.
    std::vector<std::string> notRun;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.anotherUsers && !root) {
            notRun.push_back(c.name);
            continue;
        }
        QTemporaryDir temporary;
        ASSERT_TRUE(temporary.isValid());
        const fs::path base = temporary.path().toStdString();
        // A temporary directory is open to its owner only, so the player could not reach the list
        // inside: 0700 becomes 0705.
        fs::permissions(base, fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::add);
        const fs::path folder = base / "play";
        fs::create_directory(folder);
        const fs::path list = folder / "objects.lst";
        // The text goes in before the mode is set, since a list at 0444 would refuse this write
        // too when the test is not root.
        WriteFile(list, testing_support::kTwoRecordList);
        fs::permissions(list, c.mode);
        if (root) {
            // The player owns the folder and may create and rename files in it, so only the list's
            // own mode and owner stand in the way of a save.
            ASSERT_EQ(::chown(folder.c_str(), kPlayer, kPlayerGroup), 0);
            if (!c.anotherUsers) {
                ASSERT_EQ(::chown(list.c_str(), kPlayer, kPlayerGroup), 0);
            }
        }
        struct stat before {};
        ASSERT_EQ(::stat(list.c_str(), &before), 0);

        if (root) {
            // The name has to match this TEST's suite and name exactly, so renaming the test means
            // changing it here as well. An empty result stands for success.
            EXPECT_EQ(testing_support::RunTestAsPlayer(
                          base, "ProtectedList.SaveLeavesAListThePlayerMayNotWriteAndSaysWhy",
                          kFolderVariable, QString::fromStdString(folder.string())),
                      "");
        } else {
            TeachInFolder(folder);
        }

        struct stat after {};
        ASSERT_EQ(::stat(list.c_str(), &after), 0);
        EXPECT_EQ(ReadFile(list), testing_support::kTwoRecordList);
        // A new file renamed over the list could have the same bytes and mode, but its inode
        // number would differ.
        EXPECT_EQ(after.st_ino, before.st_ino) << "the list was replaced";
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        // The folder held one entry, objects.lst; a temporary file left by the failed save would
        // make two.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
            << "something was left beside the list";
    }
    if (!notRun.empty())
        GTEST_SKIP() << "only root can give a list to another user: not run: " << notRun[0];
}

}  // namespace
}  // namespace play
