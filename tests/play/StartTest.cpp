// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "BoardFixture.h"
#include "app/Launch.h"
#include "play/StartLogic.h"
#include "play/frmMain2.h"
#include "play/frmStart.h"
#include "tests/support/AsPlayer.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Windows.h"
#include "toolkit/Controls.h"
#include "toolkit/Settings.h"

namespace play {
namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;
using toolkit::Answer;

class StartTest : public ::testing::Test {
  protected:
    void TearDown() override { testing_support::CloseAllWindows(); }

    // Presses START on a fresh start window, answering every box with OK.
    void PressStart(int boxesExpected) {
        for (int i = 0; i < boxesExpected; ++i)
            boxes.Press(Answer::Ok);
        auto* start = new frmStart(state);
        start->show();
        QTest::mouseClick(start->Command1, Qt::LeftButton);
        testing_support::DeleteClosedWindows();
        EXPECT_TRUE(boxes.Exhausted());
    }
    // What the next run reads: the store's file, not a value kept for later.
    static QString Stored() {
        const QSettings file(
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                "/Ponderix/Ponderix.conf",
            QSettings::NativeFormat);
        return file.value("Settings/Data", "<missing>").toString();
    }
    // The count is stored once the board has been drawn.
    static bool StoredSoon(const QString& expected) {
        return QTest::qWaitFor([&] { return Stored() == expected; }, 5000);
    }

    testing_support::TempWorkDir temp;
    testing_support::ScriptedBoxes boxes;
    Module1 state;
};

// What the count makes of any stored text is NextRunCount's table; here, that
// the window reads the store, writes the count back and greets by it.
TEST_F(StartTest, RunCounterIsCountedStoredAndGreetsOnlyTheFirstRun) {
    const struct {
        std::optional<QString> stored;
        QString after;
        bool welcome;
    } cases[] = {
        {std::nullopt, " 1", true},
        {"-99999", "-32768", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("<missing>").toStdString());
        testing_support::TempWorkDir fresh;
        WriteFile(fresh.path() / "objects.lst", testing_support::kOneRecordList);
        if (c.stored)
            toolkit::SaveSetting("Ponderix", "Settings", "Data", *c.stored);
        boxes.shown.clear();
        PressStart(c.welcome ? 2 : 1);
        EXPECT_TRUE(StoredSoon(c.after)) << Stored().toStdString();
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown.front().title == "Welcome", c.welcome);
        EXPECT_NE(testing_support::OpenWindow<frmMain2>(), nullptr);
        testing_support::CloseAllWindows();
    }
}

TEST_F(StartTest, FirstRunGreetsThenTellsTheBoardWhatToDoThenOpensIt) {
    WriteFile(temp.path() / "objects.lst", testing_support::kOneRecordList);
    PressStart(2);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text,
              "Hi!  Since this is the first running of this program, it is really important that "
              "you please read the Readme file.  Please take the time to open it and read it.");
    EXPECT_EQ(boxes.shown[0].icon, toolkit::Icon::Warning);
    EXPECT_EQ(boxes.shown[1].text, "Think of an object.\r\nThen answer the questions that follow.");
    EXPECT_EQ(boxes.shown[1].title, "Ponderix");
    EXPECT_EQ(boxes.shown[1].icon, toolkit::Icon::Information);
    frmMain2* board = testing_support::OpenWindow<frmMain2>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Label1[1]->text(), "Is it alive?");
    EXPECT_EQ(state.kb.PositionCount, 1);
    // The start window is gone: the board is the only window.
    int visible = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        visible += w->isVisible();
    EXPECT_EQ(visible, 1);
}

TEST_F(StartTest, FirstRunWithoutAListGreetsThenStopsAndEnds) {
    PressStart(2);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].title, "Welcome");
    EXPECT_EQ(boxes.shown[1].text, "A required file, Objects.lst, was not found.");
    EXPECT_EQ(boxes.shown[1].title, "Critical stop");
    EXPECT_EQ(boxes.shown[1].icon, toolkit::Icon::Error);
    EXPECT_EQ(Stored(), " 1");
    EXPECT_FALSE(AnyWindowOpen());
}

// The count waits for the board, but a run that never gets there keeps it
// all the same: the next run must not greet the player again.
TEST_F(StartTest, ARunEndedBeforeTheBoardIsDrawnStillStoresItsCount) {
    const struct {
        const char* name;
        std::optional<std::string> list;  // none: no list at all
        bool boardCloses;                 // the board opens, and goes undrawn
    } cases[] = {
        {"no list", std::nullopt, false},
        {"a refused list", std::string("Q\r\nY\r\n"), false},
        {"the board gone before it is drawn", testing_support::kOneRecordList, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempWorkDir fresh;
        if (c.list)
            WriteFile(fresh.path() / "objects.lst", *c.list);
        toolkit::SaveSetting("Ponderix", "Settings", "Data", " 3");
        PressStart(1);
        if (c.boardCloses) {
            frmMain2* board = testing_support::OpenWindow<frmMain2>();
            ASSERT_NE(board, nullptr);
            board->close();
            testing_support::DeleteClosedWindows();
        }
        EXPECT_FALSE(AnyWindowOpen());
        EXPECT_EQ(Stored(), " 4");
    }
}

TEST_F(StartTest, RefusedListSaysWhatIsWrongAndWhereThenEndsLeavingItAlone) {
    const struct {
        std::string bytes;
        const char* says;
    } cases[] = {
        {"", "It is empty."},
        {"\r\n", "It holds no record, only empty lines."},
        {testing_support::kOneRecordList + "Q\r\nY\r\n", "line 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        toolkit::SaveSetting("Ponderix", "Settings", "Data", " 3");
        WriteFile(temp.path() / "objects.lst", c.bytes);
        boxes.shown.clear();
        PressStart(1);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, "Critical stop");
        EXPECT_EQ(boxes.shown[0].icon, toolkit::Icon::Error);
        EXPECT_NE(boxes.shown[0].text.indexOf("objects.lst"), -1);
        EXPECT_NE(boxes.shown[0].text.indexOf(c.says), -1);
        EXPECT_EQ(ReadFile(temp.path() / "objects.lst"), c.bytes);
        EXPECT_FALSE(AnyWindowOpen());
    }
}

// The box for a list that is there but cannot be opened, for the system's reason.
QString CannotBeOpened(const char* reason) {
    return QStringLiteral("The list file objects.lst cannot be used.\r\nIt could not be opened (") +
           reason +
           ").\r\n\r\nNothing has been changed. Start the program again once the file can be "
           "read.";
}

// "Not found" is for a list that is not there; a list that is there but
// cannot be opened says the system's reason in the same box.
TEST_F(StartTest, AListThatCannotBeOpenedSaysTheSystemsReasonAndEnds) {
    toolkit::SaveSetting("Ponderix", "Settings", "Data", " 3");
    std::filesystem::create_symlink("objects.lst", temp.path() / "objects.lst");
    PressStart(1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Critical stop");
    EXPECT_EQ(boxes.shown[0].icon, toolkit::Icon::Error);
    EXPECT_EQ(boxes.shown[0].text, CannotBeOpened("Too many levels of symbolic links"));
    EXPECT_FALSE(AnyWindowOpen());
}

constexpr const char* kUnreadableFolderVariable = "PONDERIX_UNREADABLE_LIST_FOLDER";

// As the player, in the folder of a list the player may not read: START.
void StartOnUnreadableList(const std::filesystem::path& folder) {
    testing_support::TempWorkDir temp;  // the player's own settings
    toolkit::SaveSetting("Ponderix", "Settings", "Data", " 3");
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder.string())));
    testing_support::ScriptedBoxes boxes;
    boxes.Press(Answer::Ok);
    Module1 state;
    auto* start = new frmStart(state);
    start->show();
    QTest::mouseClick(start->Command1, Qt::LeftButton);
    testing_support::DeleteClosedWindows();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Critical stop");
    EXPECT_EQ(boxes.shown[0].text, CannotBeOpened("Permission denied"));
    EXPECT_FALSE(AnyWindowOpen());
}

// Another user's list, which the player may not read. Run as root, the test
// starts the game as another user.
TEST(StartAsPlayer, AListThePlayerMayNotReadIsNotCalledMissing) {
    namespace fs = std::filesystem;
    if (const char* folder = std::getenv(kUnreadableFolderVariable)) {
        StartOnUnreadableList(folder);
        return;
    }
    const bool root = ::geteuid() == 0;
    if (root && !testing_support::SetprivWorks())
        GTEST_SKIP() << "running as root, and setpriv cannot run the game as another user";
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const fs::path base = temporary.path().toStdString();
    fs::permissions(base, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    const fs::path folder = base / "play";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    const fs::path list = folder / "objects.lst";
    WriteFile(list, testing_support::kOneRecordList);
    // Readable by its owner alone: root here, or this user with no rights at all.
    fs::permissions(list, root ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::none);
    if (root)
        EXPECT_EQ(testing_support::RunTestAsPlayer(
                      base, "StartAsPlayer.AListThePlayerMayNotReadIsNotCalledMissing",
                      kUnreadableFolderVariable, QString::fromStdString(folder.string())),
                  "");
    else
        StartOnUnreadableList(folder);
    EXPECT_EQ(ReadFile(list), testing_support::kOneRecordList);
}

TEST_F(StartTest, StartWindowAsDesigned) {
    auto* start = new frmStart(state);
    EXPECT_EQ(start->windowTitle(), "The Ponderix team, 2026");
    EXPECT_EQ(start->size(), QSize(348, 213));
    EXPECT_LE(testing_support::TitleBarNeed(start->windowTitle()), start->width());
    EXPECT_LE(testing_support::WaylandTitleBarNeed(start->windowTitle()), start->width());
    EXPECT_EQ(start->Command1->geometry(), QRect(96, 156, 151, 49));
    EXPECT_EQ(start->Command1->text(), "START");
    EXPECT_EQ(start->Label1->text(), "Ponderix");
    EXPECT_EQ(start->Label1->width(), 345);
    EXPECT_TRUE(start->Label1->font().bold());
    EXPECT_FALSE(start->windowIcon().isNull());
    // Closing it before START ends the program and touches nothing.
    start->show();
    start->close();
    EXPECT_EQ(Stored(), "<missing>");
}

// The program's entry sets the look of what the forms do not lay out
// themselves: the board's menus read in the forms' family.
TEST_F(StartTest, TheMenusReadInTheFormsFamily) {
    const QFont desktop = QApplication::font();
    WriteFile(temp.path() / "objects.lst", testing_support::kOneRecordList);
    toolkit::SaveSetting("Ponderix", "Settings", "Data", " 3");
    boxes.Press(Answer::Ok);  // "Think of an object."
    frmStart* start = app::ShowStartWindow(state);
    QTest::mouseClick(start->Command1, Qt::LeftButton);
    testing_support::DeleteClosedWindows();
    auto* board = testing_support::OpenWindow<frmMain2>();
    ASSERT_NE(board, nullptr);
    const QString forms = QFontInfo(toolkit::FormFont()).family();
    EXPECT_EQ(QFontInfo(board->menuBar->font()).family(), forms);
    EXPECT_EQ(QFontInfo(board->mnuNarf->font()).family(), forms);
    // At the desktop's own size: only the family is the forms'.
    EXPECT_EQ(board->mnuNarf->font().pointSizeF(), desktop.pointSizeF());
    QApplication::setFont(desktop);
}

}  // namespace
}  // namespace play
