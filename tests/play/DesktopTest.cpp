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
#include "Modal.h"
#include "ScriptedBoxes.h"
#include "TestFiles.h"
#include "Windows.h"
#include "knowledge/ListFile.h"
#include "play/frmAdd.h"
#include "play/frmStart.h"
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

// An access key presses its button with a short animation, as a click: done
// once no button of the window is held down any longer.
void AccessKey(QWidget* target, Qt::Key key) {
    const QPointer<QWidget> window = target->window();
    QTest::keyClick(target, key, Qt::AltModifier);
    const bool released = QTest::qWaitFor(
        [&window] {
            if (!window)
                return true;
            for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
                if (b->isDown())
                    return false;
            return true;
        },
        5000);
    EXPECT_TRUE(released) << "the pressed button was never released";
    // Its Click runs from the event loop.
    testing_support::Settle();
}

// Waits for the menu that an access key opens.
bool MenuOpens() {
    return QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000);
}

QWidget* Focus(QWidget* window) {
    QWidget* w = QApplication::focusWidget();
    return w && w->window() == window ? w : window;
}

// Every window of the program, built as it first shows, on the two-record
// list; the board holds a game with a guess on row 3.
class EveryWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(knowledge::ParseKnowledgeBase(kTwoRecords, state.kb).ok());
        windows.push_back(new frmStart(state));
        auto* board = new frmMain2(state);
        board->show();
        QTest::mouseClick(board->Yes[1], Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseClick(board->No[2], Qt::LeftButton, {}, QPoint(6, 6));
        windows.push_back(board);
        windows.push_back(new frmAdd(state));
        windows.push_back(new upkeep::frmView(board, state.kb, state.listSeen));
        windows.push_back(new upkeep::Form1(state.kb));
        windows.push_back(new upkeep::frmDel(board, state.listSeen));
        for (QWidget* w : windows)
            w->show();
    }
    void TearDown() override {
        boxes.Press(Answer::Ok);  // the editor's restart message as it closes
        CloseAllWindows();
    }

    testing_support::TempWorkDir temp;
    testing_support::ScriptedBoxes boxes;
    Module1 state;
    std::vector<QWidget*> windows;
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

// The room a caption needs inside its control, in the control's own font.
int CaptionWidth(const QWidget* w, QString text) {
    text.remove(QLatin1Char('&'));
    return w->fontMetrics().horizontalAdvance(text);
}

TEST_F(EveryWindow, NoCaptionIsClippedByItsControl) {
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    SCOPED_TRACE("QT_SCALE_FACTOR " + std::to_string(scale));
    for (QWidget* window : windows) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            const std::string name =
                window->objectName().toStdString() + "." + w->objectName().toStdString();
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
                const QRect room = label->contentsRect();
                if (label->wordWrap())
                    EXPECT_LE(label->heightForWidth(room.width()), room.height()) << name;
                else
                    EXPECT_LE(CaptionWidth(label, label->text()), room.width()) << name;
            } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
                const int indicator =
                    radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr,
                                                radio) +
                    radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio);
                EXPECT_LE(indicator + CaptionWidth(radio, radio->text()), radio->width()) << name;
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                EXPECT_LE(CaptionWidth(button, button->text()) + 6, button->width()) << name;
            } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
                EXPECT_LE(CaptionWidth(frame, frame->title()), frame->width()) << name;
            }
        }
    }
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
