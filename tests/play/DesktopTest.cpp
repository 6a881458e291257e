// SPDX-License-Identifier: GPL-3.0-or-later
// Every window as a keyboard user, a screen reader and a high-density screen
// meet it: names for every control, a whole session by keys alone, and no
// caption clipped by its control.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "BoardFixture.h"
#include "EveryWindow.h"
#include "knowledge/ListFile.h"
#include "play/frmAdd.h"
#include "play/frmStart.h"
#include "tests/support/Modal.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Windows.h"
#include "toolkit/Settings.h"
#include "upkeep/Form1.h"
#include "upkeep/frmDel.h"
#include "upkeep/frmView.h"

namespace play {
namespace {

using testing_support::CloseAllWindows;
using testing_support::Flush;
using testing_support::OpenWindow;
using testing_support::ReadFile;
using testing_support::WhenModalOpens;
using testing_support::WriteFile;
using toolkit::Answer;

const std::string& kTwoRecords = testing_support::kTwoRecordList;

// Every window of the program, built as it first shows, on the two-record
// list; the board holds a game with a guess on row 3.
class EveryWindow : public EveryWindowFixture {
  protected:
    void SetUp() override { OpenOn(kTwoRecords); }
};

TEST_F(EveryWindow, EveryControlHasAnAccessibleName) {
    for (QWidget* window : windows) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus)
                continue;
            if (w->inherits("QScrollBar") || w->parentWidget()->inherits("QAbstractScrollArea"))
                continue;  // a list's own parts
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(a, nullptr);
            EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty())
                << window->objectName().toStdString() << "." << w->objectName().toStdString();
        }
    }
    auto* board = qobject_cast<frmMain2*>(windows[1]);
    EXPECT_EQ(board->Yes[2]->accessibleName(), "Yes: Does it bark?");
    EXPECT_EQ(board->No[3]->accessibleName(), "No: Is it a cat? ");
}

// A screen reader announces a window by its role: a plain widget would be a
// filler, which it passes over in silence.
TEST_F(EveryWindow, EveryWindowIsAWindowOrADialogToAScreenReader) {
    for (QWidget* window : windows) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(a, nullptr);
        const bool dialog = qobject_cast<QDialog*>(window) != nullptr;
        EXPECT_EQ(a->role(), dialog ? QAccessible::Dialog : QAccessible::Window)
            << window->objectName().toStdString();
        EXPECT_EQ(a->text(QAccessible::Name), window->windowTitle());
    }
}

// Every window is fixed in size, so none offers maximise; only the start
// window, the board and the teaching dialog (which is not modal) offer
// minimise, and a window that does not comes back when a window manager
// minimises it all the same.
TEST_F(EveryWindow, WindowButtonsMatchTheWindow) {
    for (QWidget* window : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        const Qt::WindowFlags flags = window->windowFlags();
        const bool minimise = window->objectName() == "frmStart" ||
                              window->objectName() == "frmMain2" ||
                              window->objectName() == "frmAdd";
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), minimise);
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        if (minimise)
            continue;
        window->setWindowState(Qt::WindowMinimized);  // as Qt's own title bar asks
        EXPECT_TRUE(QTest::qWaitFor([window] { return !window->isMinimized(); }, 5000));
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(EveryWindow, NoCaptionIsClippedByItsControl) {
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    SCOPED_TRACE("QT_SCALE_FACTOR " + std::to_string(scale));
    for (const std::string& clipped : ClippedCaptions(windows))
        ADD_FAILURE() << clipped;
}

// Alt and a letter presses one control of a window, or opens one menu.
TEST_F(EveryWindow, NoTwoControlsOfAWindowShareAnAccessKey) {
    for (const std::string& clash : ClashingAccessKeys(windows))
        ADD_FAILURE() << clash;
}

// An option button's round indicator is drawn whole inside its button, on
// every window and at every screen density.
TEST_F(EveryWindow, NoOptionIndicatorIsClipped) {
    for (QWidget* window : windows) {
        for (auto* radio : window->findChildren<QRadioButton*>()) {
            if (!radio->isVisible())
                continue;
            QStyleOptionButton option;
            option.initFrom(radio);
            const QRect indicator =
                radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
            EXPECT_TRUE(radio->rect().contains(indicator))
                << window->objectName().toStdString() << "." << radio->objectName().toStdString()
                << ": indicator " << indicator.height() << " high in a button " << radio->height()
                << " high";
        }
    }
}

// A whole session by key presses alone: a game, a teach, an editor visit,
// both lists and a cancelled reset, then Exit.
TEST(KeyboardOnly, AWholeSession) {
    testing_support::TempWorkDir temp;
    testing_support::ScriptedBoxes boxes;
    const auto list = temp.path() / "objects.lst";
    WriteFile(list, kTwoRecords);
    toolkit::SaveSetting("Ponderix", "Settings", "Data", " 4");
    Module1 state;

    auto* start = new frmStart(state);
    start->show();
    QApplication::setActiveWindow(start);
    boxes.Press(Answer::Ok);  // "Think of an object."
    QTest::keyClick(Focus(start), Qt::Key_Return);
    Flush();
    frmMain2* board = OpenWindow<frmMain2>();
    ASSERT_NE(board, nullptr);

    // A game to a wrong guess.
    QApplication::setActiveWindow(board);
    QTest::keyClick(Focus(board), Qt::Key_Y);
    QTest::keyClick(Focus(board), Qt::Key_N);
    EXPECT_EQ(board->Label1[3]->text(), "Is it a cat? ");
    QTest::keyClick(Focus(board), Qt::Key_N);
    Flush();
    frmAdd* teach = OpenWindow<frmAdd>();
    ASSERT_NE(teach, nullptr);

    // The teach: type, Tab, type, Tab onto Add, Space.
    QApplication::setActiveWindow(teach);
    QTest::keyClicks(Focus(teach), "a cow");
    QTest::keyClick(Focus(teach), Qt::Key_Tab);
    QTest::keyClicks(Focus(teach), "Does it moo");
    QTest::keyClick(Focus(teach), Qt::Key_Tab);
    ASSERT_EQ(Focus(teach), static_cast<QWidget*>(teach->Command1));
    boxes.Press(Answer::Yes);  // Step 2: a cow moos
    QTest::keyClick(Focus(teach), Qt::Key_Space);
    Flush();
    EXPECT_EQ(ReadFile(list),
              "Is it alive?\r\n*2\r\na house\r\nDoes it bark\r\na dog\r\n*3\r\n"
              "Does it moo\r\na cow\r\na cat\r\n");
    board = OpenWindow<frmMain2>();
    ASSERT_NE(board, nullptr);
    QApplication::setActiveWindow(board);

    // The editor: F1, Up one position, Return to the program.
    QString shownAfterUp;
    WhenModalOpens([&](QWidget* editor) {
        AccessKey(Focus(editor), Qt::Key_U);
        shownAfterUp = editor->findChild<QLabel*>("Label1")->text();
        boxes.Press(Answer::Ok);  // the restart message
        AccessKey(Focus(editor), Qt::Key_R);
    });
    QTest::keyClick(Focus(board), Qt::Key_F1);
    QApplication::setActiveWindow(board);  // back from the editor, as a window manager does
    Flush();
    EXPECT_EQ(shownAfterUp, "Position number: 2");

    // Both lists: F2, Tab to the kinds, Down to "Objects", Esc.
    int questions = 0, objects = 0;
    WhenModalOpens([&](QWidget* lists) {
        auto* items = lists->findChild<QListView*>("List")->model();
        questions = items->rowCount();
        QTest::keyClick(Focus(lists), Qt::Key_Tab);
        QTest::keyClick(Focus(lists), Qt::Key_Down);
        objects = items->rowCount();
        QTest::keyClick(Focus(lists), Qt::Key_Escape);
    });
    QTest::keyClick(Focus(board), Qt::Key_F2);
    Flush();
    QApplication::setActiveWindow(board);
    EXPECT_EQ(questions, 3);
    EXPECT_EQ(objects, 4);

    // The reset, opened from the menu by its access keys and cancelled.
    const std::string before = ReadFile(list);
    bool resetOpened = false;
    WhenModalOpens([&](QWidget* reset) {
        resetOpened = qobject_cast<upkeep::frmDel*>(reset) != nullptr;
        QTest::keyClick(Focus(reset), Qt::Key_Escape);
    });
    AccessKey(board, Qt::Key_M);
    ASSERT_TRUE(MenuOpens());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D);
    Flush();
    QApplication::setActiveWindow(board);
    EXPECT_TRUE(resetOpened);
    EXPECT_EQ(ReadFile(list), before);

    // Exit.
    AccessKey(board, Qt::Key_M);
    ASSERT_TRUE(MenuOpens());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_X);
    Flush();
    EXPECT_FALSE(AnyWindowOpen());
    EXPECT_TRUE(boxes.Exhausted());
}

}  // namespace
}  // namespace play
