// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <QAccessible>
#include <QGroupBox>
#include <QImage>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

#include "Modal.h"
#include "ViewFixture.h"
#include "knowledge/ListFile.h"
#include "knowledge/SafeFile.h"
#include "toolkit/Controls.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"
#include "upkeep/Upkeep.h"

namespace upkeep {
namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;
using toolkit::Answer;
using toolkit::Buttons;
using toolkit::Icon;
using toolkit::TwipsRect;

// The first record of the chain refers to position 2 in its Yes answer and names an object in its
// No answer, which decides the captions and the enabled buttons expected below.
TEST_F(ViewTest, OpensOnPositionOneAsDesigned) {
    FillChain(kb, 5);
    // Odd capitals and no question mark, to show that the window displays a question in sentence
    // case with its mark while kb keeps it as typed.
    kb.Questions[1] = "is it ALIVE";
    Open();

    EXPECT_EQ(view->windowTitle(), "Edit the list");
    // Sizes and places are given in twips and go through the toolkit's own conversion, so the test
    // compares pixels without fixing the scale itself.
    EXPECT_EQ(view->size(), toolkit::TwipsSize(5640, 5490));
    // Equal limits are what keep the window from being resized.
    EXPECT_EQ(view->minimumSize(), view->maximumSize());
    EXPECT_FALSE(view->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(view->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(view->windowFlags() & Qt::WindowCloseButtonHint);
    // The tests that close the window rely on this attribute: the pointer to the window becomes
    // null only because closing also deletes it.
    EXPECT_TRUE(view->testAttribute(Qt::WA_DeleteOnClose));

    EXPECT_EQ(view->ShownPosition, 1);
    EXPECT_EQ(Text(view->Label1), "Position number: 1");
    EXPECT_TRUE(view->Label1->font().bold());
    EXPECT_EQ(view->Label1->pos(), QPoint(6, 6));
    EXPECT_EQ(Text(view->Label2), "Is it alive?");
    EXPECT_EQ(Text(view->Label3), "Position no. 2");
    EXPECT_EQ(Text(view->Label4), "Object 1");
    EXPECT_EQ(view->Slider1->value(), 1);
    EXPECT_EQ(view->Slider1->minimum(), 1);
    EXPECT_EQ(view->Slider1->maximum(), 5);
    EXPECT_EQ(view->Slider1->pageStep(), 3);
    EXPECT_EQ(view->Slider1->singleStep(), 1);
    EXPECT_EQ(view->Slider1->geometry(), TwipsRect(2070, 90, 3435, 375));

    const struct {
        QGroupBox* frame;
        QLabel* label;
        const char* caption;
        int top;
    } frames[] = {{view->Frame1, view->Label2, "Question:", 540},
                  {view->Frame2, view->Label3, "Yes Answer", 1260},
                  {view->Frame3, view->Label4, "No Answer", 1980}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.caption);
        EXPECT_EQ(f.frame->title(), f.caption);
        EXPECT_TRUE(f.frame->font().bold());
        EXPECT_EQ(f.frame->geometry(), TwipsRect(90, f.top, 5415, 645));
        // As a child of its frame, the label is placed relative to the frame's corner, which is
        // why all three labels share one rectangle.
        EXPECT_EQ(f.label->parentWidget(), f.frame);
        EXPECT_EQ(f.label->geometry(), TwipsRect(180, 270, 5055, 195));
        // A child widget takes over its parent's font in Qt, so the label has to be set back to
        // normal weight inside the bold frame.
        EXPECT_FALSE(f.label->font().bold());
    }

    // Two columns of six buttons, 450 twips from row to row. Command3 is off because the No answer
    // is an object, Command8 because position 1 is the lowest, and Command12 because there is
    // nowhere to go back to.
    const struct {
        QPushButton* button;
        const char* caption;
        int left, top;
        bool enabled;
    } buttons[] = {
        {view->Command1, "&Return to the program", 90, 2790, true},
        {view->Command2, "Go &to 'yes' position", 90, 3240, true},
        {view->Command3, "&Go to 'no' position", 90, 3690, false},
        {view->Command4, "&Edit question", 90, 4140, true},
        {view->Command5, "Edit '&yes' answer", 90, 4590, true},
        {view->Command6, "Edit '&no' answer", 90, 5040, true},
        {view->Command7, "&Up one position", 2880, 2790, true},
        {view->Command8, "&Down one position", 2880, 3240, false},
        {view->Command9, "Re-select &position", 2880, 3690, true},
        {view->Command10, "&Find feature not implemented yet", 2880, 4140, false},
        {view->Command11, "&Search again", 2880, 4590, false},
        {view->Command12, "Cannot go back", 2880, 5040, false},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(Text(b.button), b.caption);
        EXPECT_EQ(b.button->geometry(), TwipsRect(b.left, b.top, 2625, 375));
        EXPECT_EQ(b.button->isEnabled(), b.enabled);
        // With neither flag set, no button claims the Enter key while the focus is somewhere else.
        EXPECT_FALSE(b.button->isDefault());
        EXPECT_FALSE(b.button->autoDefault());
    }

    // The slider has the focus, then the two answers (read, never typed
    // into), then the buttons in the order of their numbers.
    EXPECT_EQ(QApplication::focusWidget(), view->Slider1);
    const std::vector<QWidget*> order = {
        view->Label3,   view->Label4,    view->Command1,  view->Command2, view->Command3,
        view->Command4, view->Command5,  view->Command6,  view->Command7, view->Command8,
        view->Command9, view->Command10, view->Command11, view->Command12};
    QWidget* w = view->Slider1;
    for (QWidget* expected : order) {
        w = w->nextInFocusChain();
        // Widgets that take no focus are still links of Qt's chain and are stepped over. Disabled
        // buttons are not, so Command3 and the others that are off at position 1 keep their place
        // in the order.
        while (w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
        EXPECT_EQ(w, expected) << expected->objectName().toStdString();
    }

    // No cancel button: Esc leaves the window open. Enter presses the focused button.
    QTest::keyClick(view->Slider1, Qt::Key_Escape);
    EXPECT_TRUE(view->isVisible());
    view->Command7->setFocus();
    QTest::keyClick(view->Command7, Qt::Key_Return);
    // The focused button is Up, so Enter moves from position 1 to 2.
    EXPECT_EQ(view->ShownPosition, 2);
    EXPECT_FALSE(toolkit::IsBusy(view));
}

// Watches a button's enabled state change, which ShowPosition makes in the
// middle of its redraw, and notes whether the pointer was busy then.
class BusyWatch : public QObject {
  public:
    // The filter sits on the button, but the busy state is asked of the window. The window must
    // therefore stay alive as long as events reach the watch.
    BusyWatch(QWidget* button, QWidget* window) : window_(window) {
        button->installEventFilter(this);
    }
    // Filled in the order of the changes, so back() is the latest one.
    std::vector<bool> busy;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // A redraw that sets the same state again sends no such event; in a chain of four, Up
        // changes on reaching 4 and again on leaving it.
        if (event->type() == QEvent::EnabledChange)
            busy.push_back(toolkit::IsBusy(window_));
        // Returning false lets the button handle the event as usual.
        return false;
    }

  private:
    QWidget* window_;
};

// The rows a frame's border is drawn on, top and bottom, in logical pixels:
// the first and last that differ from the background near its right edge.
std::pair<double, double> BorderRows(QGroupBox* frame) {
    const QImage image = frame->grab().toImage();
    // The image is in device pixels, so on a screen with ratio 2 it has twice as many rows as the
    // frame is high.
    const double scale = image.devicePixelRatio();
    // Ten logical pixels in from the right, past the end of the captions, so that the column
    // crosses only the border.
    const int x = image.width() - static_cast<int>(10 * scale);
    const QColor background = frame->palette().color(QPalette::Window);
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(x, y);
        // Lightness runs from 0 to 255; a difference of up to 8 is taken as background, so faint
        // shading is not mistaken for the border.
        if (qAbs(c.lightness() - background.lightness()) > 8) {
            // Only the first differing row sets the top, while every one moves the bottom on, so
            // the bottom ends at the last.
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    // Adding 1 gives the edge below the last row. At ratio 2, rows 10 to 85 become 5 and 43 in
    // logical pixels.
    return {top / scale, (bottom + 1) / scale};
}

// A label inside a frame is placed from the frame's top edge, and the border
// runs through the caption: the label sits in the middle of the border, not
// against its top.
TEST_F(ViewTest, EachLabelSitsInTheMiddleOfItsFrame) {
    FillChain(kb, 2);
    Open();
    for (auto [frame, label] :
         {std::pair{view->Frame1, view->Label2}, std::pair{view->Frame2, view->Label3},
          std::pair{view->Frame3, view->Label4}}) {
        SCOPED_TRACE(frame->title().toStdString());
        const auto [top, bottom] = BorderRows(frame);
        // Stops here when no border was found, since the distances below would mean nothing.
        ASSERT_GE(top, 0);
        const double above = label->geometry().top() - top;
        // QRect's bottom() is the last row inside the rectangle, one less than top plus height, so
        // 1 is added to get the edge, as in BorderRows.
        const double below = bottom - (label->geometry().bottom() + 1);
        EXPECT_GE(above, 4);
        EXPECT_GE(below, 4);
        // The gaps may differ by up to 3 pixels, which leaves room for rounding and for borders
        // drawn differently by different styles.
        EXPECT_LE(qAbs(above - below), 3) << "above " << above << ", below " << below;
    }
}

// Walks a chain of four up to its end and back down, checking that the slider, the labels and both
// buttons agree after each step.
TEST_F(ViewTest, UpAndDownStopAtBothEndsWithTheBusyPointerDuringTheRedraw) {
    FillChain(kb, 4);
    Open();
    BusyWatch watch(view->Command7, view);
    for (int p = 2; p <= 4; ++p) {
        SCOPED_TRACE(p);
        Click(view->Command7);
        EXPECT_EQ(view->ShownPosition, p);
        EXPECT_EQ(view->Slider1->value(), p);
        EXPECT_EQ(Text(view->Label1), "Position number: " + std::to_string(p));
        EXPECT_EQ(Text(view->Label2), "Q " + std::to_string(p) + "?");
        // Up goes off exactly on the last position, in the same redraw that shows it.
        EXPECT_EQ(view->Command7->isEnabled(), p != 4);
        EXPECT_TRUE(view->Command8->isEnabled());
        EXPECT_FALSE(toolkit::IsBusy(view));
    }
    Click(view->Command7);  // disabled at the last position
    EXPECT_EQ(view->ShownPosition, 4);
    // The test ends here if no change was seen, because back() must not be called on an empty
    // vector.
    ASSERT_FALSE(watch.busy.empty());
    // The last change so far is Up being disabled at position 4; it has to fall inside the busy
    // part of the redraw.
    EXPECT_TRUE(watch.busy.back());

    for (int p = 3; p >= 1; --p) {
        SCOPED_TRACE(p);
        Click(view->Command8);
        EXPECT_EQ(view->ShownPosition, p);
        EXPECT_EQ(view->Slider1->value(), p);
        // True from position 3 on: the first step down already turns Up on again.
        EXPECT_TRUE(view->Command7->isEnabled());
        EXPECT_EQ(view->Command8->isEnabled(), p != 1);
    }
    EXPECT_EQ(Text(view->Command12), "Cannot go back");
    EXPECT_FALSE(toolkit::IsBusy(view));
}

// The first four rows test reading: zeros and blanks are dropped, even between digits, and a
// fraction is kept in the caption. Only the move rounds, so "*2.6" reads 2.6 and goes to 3.
TEST_F(ViewTest, ReferencesShowTheirNumberUnroundedAndGoToItRounded) {
    const struct {
        const char* reference;
        const char* caption;
        int target;
    } cases[] = {
        {"* 07", "Position no. 7", 7},    {"*007", "Position no. 7", 7},
        {"* 1 0", "Position no. 10", 10}, {"*2.6", "Position no. 2.6", 3},
        {"*10", "Position no. 10", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        // Filled anew for each case, as kb is shared by the whole loop and the last case changed
        // record 1.
        FillChain(kb, 10);
        kb.YesAnswers[1] = c.reference;
        kb.NoAnswers[1] = "a HOUSE";
        Open();
        EXPECT_EQ(Text(view->Label3), c.caption);
        EXPECT_EQ(Text(view->Label4), "A house");
        EXPECT_TRUE(view->Command2->isEnabled());
        EXPECT_FALSE(view->Command3->isEnabled());
        Click(view->Command2);
        EXPECT_EQ(view->ShownPosition, c.target);
        EXPECT_EQ(view->Slider1->value(), c.target);
        EXPECT_EQ(Text(view->Label2), "Q " + std::to_string(c.target) + "?");
        // The window is deleted without being closed, since closing would save the list and raise
        // a box that has no scripted reply. The next case opens a new one.
        delete view.data();
    }
}

TEST_F(ViewTest, GoToYesOrNoThenBackInThreadReturns) {
    // 1: yes *2, no *3; 2: two objects; 3: yes *4; 4: objects.
    kb.PositionCount = 4;
    kb.Questions = {"", "Is it alive?", "Does it bark", "Is it big", "Is it red"};
    // Assigning the five questions shrank the table, so it is resized to the length the program
    // expects. Entry 0 is never a record.
    kb.Questions.resize(knowledge::kTableSize);
    kb.YesAnswers[1] = "*2";
    kb.NoAnswers[1] = "*3";
    kb.YesAnswers[2] = "a dog";
    kb.NoAnswers[2] = "a cat";
    kb.YesAnswers[3] = "*4";
    kb.NoAnswers[3] = "a pebble";
    kb.YesAnswers[4] = "a fire engine";
    kb.NoAnswers[4] = "a house";
    Open();

    Click(view->Command2);
    EXPECT_EQ(view->ShownPosition, 2);
    // Record 2 holds two objects, so both Go buttons are off.
    EXPECT_FALSE(view->Command2->isEnabled());
    EXPECT_FALSE(view->Command3->isEnabled());
    // The caption names the record that Back leads to, so the user knows the target before the
    // click.
    EXPECT_EQ(Text(view->Command12), "&Back in thread (No. 1)");
    Click(view->Command12);
    EXPECT_EQ(view->ShownPosition, 1);
    EXPECT_EQ(view->Slider1->value(), 1);

    Click(view->Command3);
    EXPECT_EQ(view->ShownPosition, 3);
    Click(view->Command2);
    EXPECT_EQ(view->ShownPosition, 4);
    // Found from the answers and not from the moves made: record 3 holds "*4". The next step back
    // gives 1, which holds "*3".
    EXPECT_EQ(view->ParentPosition, 3);
    EXPECT_TRUE(view->Command12->isEnabled());
    Click(view->Command12);
    EXPECT_EQ(view->ShownPosition, 3);
    Click(view->Command12);
    EXPECT_EQ(view->ShownPosition, 1);
    EXPECT_EQ(Text(view->Command12), "Cannot go back");
}

// A move leaves the focus where it was; the notification that says the new
// position and its question is what a screen reader hears of it.
// Counts the times a notification appears, which is when a screen reader
// speaks it.
class ShowCounter : public QObject {
  public:
    // Works on the caller's counter, which must outlive it; the test can then reset the count
    // without making a new filter.
    ShowCounter(QWidget* watched, int& count) : count_(count) { watched->installEventFilter(this); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The comparison is worth 1 for a Show event and 0 otherwise.
        count_ += event->type() == QEvent::Show;
        return false;
    }

  private:
    int& count_;
};

TEST_F(ViewTest, EveryMoveTellsAScreenReaderTheWholeRecordOnce) {
    FillChain(kb, 5);
    Open();
    // Asks for what an assistive program would be given, so the test does not depend on how the
    // widget stores its text.
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(view->Announcer);
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->role(), QAccessible::Notification);
    // A sequence and not a set: each row starts from the position the last one reached, 1 to 2, 3,
    // 2, 1, 5 and 3. The edit then changes the question of record 3 without moving.
    const struct {
        const char* move;
        std::function<void()> act;
        const char* heard;
    } moves[] = {
        {"Up", [this] { Click(view->Command7); },
         "Position number: 2. Q 2? Yes: position 3. No: Object 2."},
        {"Go to 'yes'", [this] { Click(view->Command2); },
         "Position number: 3. Q 3? Yes: position 4. No: Object 3."},
        {"Back in thread", [this] { Click(view->Command12); },
         "Position number: 2. Q 2? Yes: position 3. No: Object 2."},
        {"Down", [this] { Click(view->Command8); },
         "Position number: 1. Q 1? Yes: position 2. No: Object 1."},
        {"the slider's End key", [this] { QTest::keyClick(view->Slider1, Qt::Key_End); },
         "Position number: 5. Q 5? Yes: The end. No: Object 5."},
        {"Re-select",
         [this] {
             // Queued first, because the box takes its reply before the click returns.
             boxes.Type("3");
             Click(view->Command9);
         },
         "Position number: 3. Q 3? Yes: position 4. No: Object 3."},
        {"an edit",
         [this] {
             boxes.Type("Is it new");
             Click(view->Command4);
         },
         "Position number: 3. Is it new? Yes: position 4. No: Object 3."},
    };
    // Each move is told once: one redraw, one notification.
    int told = 0;
    ShowCounter counter(view->Announcer, told);
    for (const auto& m : moves) {
        SCOPED_TRACE(m.move);
        // Clears what opening the window and the moves before this one have added.
        told = 0;
        m.act();
        EXPECT_EQ(said->text(QAccessible::Name), m.heard);
        EXPECT_TRUE(view->Announcer->isVisible());
        // More than 1 would mean the record is spoken twice. None would mean silence: a
        // notification that simply stayed visible gets no new Show event, even if its text
        // changed.
        EXPECT_EQ(told, 1);
    }
}

// The shown record is searched first, then each one below it. In a chain of six, position 5 is
// referred to by 4 and, after the change, by 2 as well; 4 is met first.
TEST_F(ViewTest, BackInThreadSearchesDownwardsFromTheShownPosition) {
    const struct {
        const char* name;
        std::function<void(knowledge::KnowledgeBase&)> change;
        int shown;
        int parent;  // 0: none found
    } cases[] = {
        {"two records refer: the higher", [](auto& k) { k.NoAnswers[2] = "*5"; }, 5, 4},
        {"a self-reference finds itself", [](auto& k) { k.NoAnswers[3] = "*3"; }, 3, 3},
        {"referred to only from above",
         [](auto& k) {
             // Without this, record 2 would be found through the chain's own "*3". Only record 4
             // is left, and it is above the shown position.
             k.YesAnswers[2] = "the end";
             k.NoAnswers[4] = "*3";
         },
         3, 0},
        {"an object reading as the number counts",
         [](auto& k) {
             // Removes the chain's "*6" from record 5, so the search goes on down to record 2,
             // where the text after the first letter reads as 6.
             k.YesAnswers[5] = "the end";
             k.NoAnswers[2] = "x6 ways";
         },
         6, 2},
        {"2.6 is not 3", [](auto& k) { k.YesAnswers[2] = "*2.6"; }, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FillChain(kb, 6);
        // Applied before the window opens, so every redraw already sees the changed records.
        c.change(kb);
        Open();
        SlideTo(c.shown);
        EXPECT_EQ(view->ShownPosition, c.shown);
        EXPECT_EQ(view->Command12->isEnabled(), c.parent != 0);
        // The buttons give two reasons for not going back; this longer one is used when a search
        // from a position above 1 finds nothing.
        if (c.parent == 0) {
            EXPECT_EQ(view->ParentPosition, 0);
            EXPECT_EQ(Text(view->Command12), "Cannot go back - no position found");
        } else {
            EXPECT_EQ(view->ParentPosition, c.parent);
            EXPECT_EQ(Text(view->Command12),
                      "&Back in thread (No. " + std::to_string(c.parent) + ")");
            Click(view->Command12);
            EXPECT_EQ(view->ShownPosition, c.parent);
        }
        delete view.data();
    }
}

// The box offers the text as shown, so pressing OK without typing still rewrites the record: "does
// it BARK" becomes "Does it bark?", question mark included. A reference is offered as stored, so
// "* 03" comes back unchanged.
TEST_F(ViewTest, OkOnAnUnchangedDefaultStoresTheShownForm) {
    FillChain(kb, 3);
    kb.Questions[2] = "does it BARK";
    kb.YesAnswers[2] = "a DOG";
    kb.NoAnswers[2] = "* 03";
    Open();
    SlideTo(2);
    const QString yesPrompt =
        "Enter in the object for if the user chooses yes.\r\nIf you wish to type in a position "
        "number, type a *, then the number, e.g. *450 to go to position 450.";
    const QString noPrompt =
        "Enter in the object for if the user chooses no.\r\nIf you wish to type in a position "
        "number, type a *, then the number, e.g. *511 to go to position 511.";
    const struct {
        QPushButton* button;
        QString prompt;
        QString title;
        QString shownDefault;
        // Points into kb, so the check after the click reads what the editor has just stored.
        const std::string* field;
    } cases[] = {
        {view->Command4, "Enter in the new question.", "Edit question number 2", "Does it bark?",
         &kb.Questions[2]},
        {view->Command5, yesPrompt, "Edit YES answer, number 2", "A dog", &kb.YesAnswers[2]},
        {view->Command6, noPrompt, "Edit NO answer, number 2", "* 03", &kb.NoAnswers[2]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        boxes.shown.clear();
        // Typing the default itself is how the script presses OK on an untouched box.
        boxes.Type(c.shownDefault);
        Click(c.button);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].input);
        EXPECT_EQ(boxes.shown[0].text, c.prompt);
        EXPECT_EQ(boxes.shown[0].title, c.title);
        EXPECT_EQ(boxes.shown[0].defaultText, c.shownDefault);
        EXPECT_EQ(*c.field, c.shownDefault.toStdString());
    }
    EXPECT_EQ(Text(view->Label2), "Does it bark?");
    EXPECT_EQ(Text(view->Label3), "A dog");
    EXPECT_EQ(Text(view->Label4), "Position no. 3");
    // "* 03" leads to record 3, so the button for the No answer is enabled.
    EXPECT_TRUE(view->Command3->isEnabled());
}

TEST_F(ViewTest, TooLongEntriesWarnAndAskAgainWithTheSameDefault) {
    FillChain(kb, 2);
    Open();
    const struct {
        QPushButton* button;
        std::string* field;
        int longest;
        QString warning;
        QString shownDefault;
    } cases[] = {
        {view->Command4, &kb.Questions[1], 75, "That question is too long.", "Q 1?"},
        {view->Command5, &kb.YesAnswers[1], 60, "That object is too long.", "*2"},
        {view->Command6, &kb.NoAnswers[1], 60, "That object is too long.", "Object 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.longest);
        // The exact limit of 75 or 60 characters must be taken and one more refused. Different
        // letters show which of the two entries was stored.
        const QString longest(c.longest, QChar('a'));
        const QString tooLong(c.longest + 1, QChar('b'));
        boxes.shown.clear();
        // Three boxes in a row: the entry that is too long, the OK on its warning, and the second
        // try.
        boxes.Type(tooLong).Press(Answer::Ok).Type(longest);
        Click(c.button);
        ASSERT_EQ(boxes.shown.size(), 3u);
        EXPECT_EQ(boxes.shown[1].text, c.warning);
        EXPECT_EQ(boxes.shown[1].title, "Try again");
        EXPECT_EQ(boxes.shown[1].icon, Icon::Warning);
        EXPECT_EQ(boxes.shown[1].buttons, Buttons::Ok);
        EXPECT_EQ(boxes.shown[0].defaultText, c.shownDefault);
        // The second input box starts again from the stored text and not from the refused entry.
        EXPECT_EQ(boxes.shown[2].defaultText, c.shownDefault);
        EXPECT_EQ(*c.field, longest.toStdString());
    }

    // Cancel changes nothing; blanks only are no empty entry and are stored.
    const knowledge::KnowledgeBase before = kb;
    // An empty entry is what Cancel gives, so the two cannot be told apart and both leave the
    // record alone.
    boxes.Type("");
    Click(view->Command6);
    EXPECT_EQ(kb, before);
    boxes.Type("   ");
    Click(view->Command6);
    EXPECT_EQ(kb.NoAnswers[1], "   ");
}

// An edit past what the list can hold is refused and asked again; nothing
// is stored with another character in its place.
TEST_F(ViewTest, AnEditHoldingACharacterTheListCannotHoldIsAskedAgain) {
    // The letter U+0109 can be typed in the box but has no place in the list's character set.
    FillChain(kb, 2);
    Open();
    const knowledge::KnowledgeBase before = kb;
    // The last reply is a Cancel. Without it the editor would go on asking, as it repeats until an
    // entry is accepted or given up.
    boxes.Type(QString::fromUtf8("Is it a \u0109at?")).Press(Answer::Ok).Type("");
    Click(view->Command4);
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[1].text,
              "This text holds a character that the list cannot keep.\r\nPlease change it.");
    EXPECT_EQ(boxes.shown[1].title, "Try again");
    EXPECT_TRUE(boxes.shown[2].input);
    // Neither the refused text nor a converted form of it has reached the list.
    EXPECT_EQ(kb, before);
}

// With the real boxes: after a Try again box the player types again where
// the refused entry was typed.
TEST_F(ViewTest, AfterATryAgainBoxTheFocusIsInTheBoxOfTheRefusedEntry) {
    FillChain(kb, 2);
    Open();
    // Switches from the scripted boxes to the real ones, since only those have a keyboard focus to
    // look at.
    toolkit::SetBoxService(nullptr);
    // Both pointers are only compared afterwards and never followed, because the dialog they
    // belong to is gone by then.
    QWidget* focusAfter = nullptr;
    QWidget* entryAfter = nullptr;
    using testing_support::WhenModalOpens;
    // Each handler is set up inside the one before and ahead of the step that opens its box. The
    // order is input box, warning, input box again.
    WhenModalOpens<QInputDialog>([&](QInputDialog* input) {
        WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
            WhenModalOpens<QInputDialog>([&](QInputDialog* again) {
                entryAfter = again->findChild<QLineEdit*>();
                // Read while the second box is still open; once it is rejected the focus moves
                // elsewhere.
                focusAfter = QApplication::focusWidget();
                again->reject();
            });
            QTest::keyClick(box, Qt::Key_Return);
        });
        // One character over the question's limit of 75, which brings up the warning.
        input->setTextValue(QString(76, QChar('b')));
        input->accept();
    });
    Click(view->Command4);
    // The script is put back before the assertions, because a failed ASSERT_NE leaves the test at
    // once and would skip this line.
    toolkit::SetBoxService(&boxes);
    ASSERT_NE(entryAfter, nullptr);
    EXPECT_EQ(focusAfter, entryAfter);
    // The second box was cancelled, so the question is still the stored form, without the question
    // mark that the window adds.
    EXPECT_EQ(kb.Questions[1], "Q 1");
}

// The whole entry is compared without regard to case, and a blank before or after it is enough to
// make it ordinary text. A disabled button can no longer be clicked, so the matching entry has to
// be the last row for its button.
TEST_F(ViewTest, DeletedInAnyCaseDisablesItsEditButton) {
    FillChain(kb, 2);
    Open();
    const struct {
        QPushButton* button;
        const char* entry;
        bool disabled;
    } cases[] = {
        {view->Command4, " DELETED", false}, {view->Command4, "deleted", true},
        {view->Command5, "DELETED ", false}, {view->Command5, "DeLeTeD", true},
        {view->Command6, "Deleted", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        boxes.Type(c.entry);
        Click(c.button);
        EXPECT_EQ(c.button->isEnabled(), !c.disabled);
    }
    // The marker stays when the record is left and shown again.
    Click(view->Command7);
    // Coming back to record 1 redraws it from kb, so the state is worked out from the stored text
    // and not remembered by the buttons.
    Click(view->Command8);
    EXPECT_FALSE(view->Command4->isEnabled());
    EXPECT_FALSE(view->Command5->isEnabled());
    EXPECT_FALSE(view->Command6->isEnabled());
}

TEST_F(ViewTest, ReselectTakesANumberInRangeRoundedToEven) {
    const struct {
        QString entry;
        int shown;        // afterwards, from position 2
        QString warning;  // "" when no box follows
    } cases[] = {
        {"0", 2, "Out of range."},
        {"6", 2, "Out of range."},
        {"5.4", 2, "Out of range."},
        {"5", 5, ""},
        {" 3 ", 3, ""},
        {"2.5", 2, ""},
        {"3.5", 4, ""},
        {"1", 1, ""},
        {"", 2, ""},
        {"abc", 2, "A position number is needed, from 1 to 5."},
        {"3 4", 2, "A position number is needed, from 1 to 5."},
        {"   ", 2, "A position number is needed, from 1 to 5."},
    };
    FillChain(kb, 5);
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        // Brings the window back to 2 after a row that moved it, as the default text and the
        // refused entries are checked against that position.
        SlideTo(2);
        boxes.shown.clear();
        boxes.Type(c.entry);
        // Only the refused entries bring a second box, so only they need a reply to it.
        if (!c.warning.isEmpty())
            boxes.Press(Answer::Ok);
        Click(view->Command9);
        // Checked before the boxes are indexed, as shown[1] exists only after a warning.
        ASSERT_EQ(boxes.shown.size(), c.warning.isEmpty() ? 1u : 2u);
        EXPECT_EQ(boxes.shown[0].text, "Enter the position number to go to.");
        EXPECT_EQ(boxes.shown[0].title, "New position number");
        EXPECT_EQ(boxes.shown[0].defaultText, "2");
        if (!c.warning.isEmpty()) {
            EXPECT_EQ(boxes.shown[1].text, c.warning);
            EXPECT_EQ(boxes.shown[1].title, "Try again");
            EXPECT_EQ(boxes.shown[1].icon, Icon::Warning);
            EXPECT_EQ(boxes.shown[1].buttons, Buttons::Ok);
        }
        EXPECT_EQ(view->ShownPosition, c.shown);
        EXPECT_EQ(view->Slider1->value(), c.shown);
        EXPECT_EQ(Text(view->Label1), "Position number: " + std::to_string(c.shown));
    }
}

// The spacing for each count is TickSpacing's table; here, that the slider
// takes it, with and without ticks.
TEST_F(ViewTest, TickSpacingIsOneForEveryFourteenPositions) {
    const struct {
        int count;
        int spacing;
    } cases[] = {{13, 0}, {28, 2}};
    // 13 is below the first step of 14 and turns the ticks off; 28 / 14 gives a spacing of 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        FillChain(kb, c.count);
        Open();
        EXPECT_EQ(view->Slider1->maximum(), c.count);
        EXPECT_EQ(view->Slider1->tickInterval(), c.spacing);
        // A spacing of 0 cannot simply be handed to the slider, as Qt takes an interval of 0 to
        // mean that it should choose one itself. The ticks have to be switched off instead.
        EXPECT_EQ(view->Slider1->tickPosition(),
                  c.spacing == 0 ? QSlider::NoTicks : QSlider::TicksBelow);
        delete view.data();
    }
}

// A drag passes over many positions, and only the number in Label1 follows it; the full redraw
// waits for the end of the drag.
TEST_F(ViewTest, DraggingRewritesOnlyThePositionNumberUntilTheChange) {
    FillChain(kb, 10);
    Open();
    view->Slider1->setSliderDown(true);
    view->Slider1->setSliderPosition(7);
    EXPECT_EQ(Text(view->Label1), "Position number: 7");
    EXPECT_EQ(view->ShownPosition, 1);
    EXPECT_EQ(Text(view->Label2), "Q 1?");
    // Still off, because the shown record is position 1 although the label already says 7.
    EXPECT_FALSE(view->Command8->isEnabled());
    // Qt makes the dragged place the slider's value when the slider is released, and the redraw
    // follows from that change.
    view->Slider1->setSliderDown(false);
    EXPECT_EQ(view->ShownPosition, 7);
    EXPECT_EQ(Text(view->Label2), "Q 7?");
    EXPECT_TRUE(view->Command8->isEnabled());

    // The keys: page by three, arrow by one.
    QTest::keyClick(view->Slider1, Qt::Key_PageUp);
    // 7 plus a page of 3 reaches the end of the list exactly.
    EXPECT_EQ(view->ShownPosition, 10);
    EXPECT_FALSE(view->Command7->isEnabled());
    QTest::keyClick(view->Slider1, Qt::Key_Left);
    EXPECT_EQ(view->ShownPosition, 9);
    EXPECT_EQ(Text(view->Label1), "Position number: 9");
}

// Which references lead nowhere is ReferencedRecord's table; here, a number
// past the list and no number at all.
TEST_F(ViewTest, BadReferencesWarnAndKeepTheRecordOnShow) {
    const char* references[] = {"*6", "*abc"};
    FillChain(kb, 5);
    Open();
    SlideTo(3);
    for (const char* reference : references) {
        SCOPED_TRACE(reference);
        // Every answer holds the bad reference, so the search reads them too.
        for (int p = 1; p <= 5; ++p)
            kb.YesAnswers[p] = kb.NoAnswers[p] = reference;
        boxes.shown.clear();
        boxes.Type(reference);  // stored through the editor: the redraw follows
        Click(view->Command5);
        // The search reads the bad answers of records 3, 2 and 1 without a match, since neither 6
        // nor a missing number equals 3.
        EXPECT_EQ(Text(view->Command12), "Cannot go back - no position found");
        for (QPushButton* go : {view->Command2, view->Command3}) {
            boxes.Press(Answer::Ok);
            Click(go);
            // After the warning nothing has moved: the position, the slider and the question still
            // belong to record 3.
            EXPECT_EQ(view->ShownPosition, 3);
            EXPECT_EQ(view->Slider1->value(), 3);
            EXPECT_EQ(Text(view->Label2), "Q 3?");
        }
        // The input box of the edit comes first, then a warning from each of the two Go buttons.
        ASSERT_EQ(boxes.shown.size(), 3u);
        EXPECT_EQ(boxes.shown[1].title, "Try again");
        EXPECT_EQ(boxes.shown[1].icon, Icon::Warning);
        EXPECT_NE(boxes.shown[1].text.indexOf("no record at position"), -1);
        EXPECT_NE(boxes.shown[1].text.indexOf(QString::fromLatin1(reference)), -1);
    }
}

TEST_F(ViewTest, ClosingRewritesTheFileAndAdvisesARestart) {
    // Three lines for each record: question, Yes answer, No answer. The blanks around the cat and
    // the missing question mark must come through a save unchanged, so the shown form must not
    // leak into the file.
    const std::string file =
        "Is it alive?\r\n*2\r\na house\r\nDoes it bark\r\na dog\r\n  a cat \r\n";
    WriteFile(temp.path() / "objects.lst", file);
    ASSERT_TRUE(knowledge::LoadKnowledgeBase(kb).ok());
    // The inode number is kept for comparison. A new file put in the old one's place has another
    // number, while writing into the old file would keep it.
    struct stat before {};
    ASSERT_EQ(::stat("objects.lst", &before), 0);

    Open();
    boxes.Press(Answer::Ok);
    Click(view->Command1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QString::fromLatin1(testing_support::kRestartText));
    EXPECT_EQ(boxes.shown[0].title, "Ponderix");
    EXPECT_EQ(boxes.shown[0].icon, Icon::Information);
    EXPECT_EQ(boxes.shown[0].buttons, Buttons::Ok);
    // Closing only schedules the deletion in Qt, so it has to be carried out here before the
    // pointer can be null.
    testing_support::DeleteClosedWindows();
    EXPECT_TRUE(view.isNull());
    EXPECT_EQ(ReadFile(temp.path() / "objects.lst"), file);
    struct stat after {};
    ASSERT_EQ(::stat("objects.lst", &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);  // written anew, not left alone

    // The close box saves an edit the same way.
    Open();
    // Both replies are queued at once: the first goes to the edit and the second to the restart
    // advice when the window closes. Moving the slider in between opens no box.
    boxes.Type("a wolf").Press(Answer::Ok);
    SlideTo(2);
    Click(view->Command5);
    view->close();
    testing_support::DeleteClosedWindows();
    EXPECT_TRUE(view.isNull());
    // Only the Yes answer of record 2 has changed; the other five lines are as they were.
    EXPECT_EQ(ReadFile(temp.path() / "objects.lst"),
              "Is it alive?\r\n*2\r\na house\r\nDoes it bark\r\na wolf\r\n  a cat \r\n");
}

// Fails as the system call does, with -1 and the reason in errno, from which the error box takes
// its wording.
int FailMkstemp(char*) {
    errno = EROFS;
    return -1;
}
// The same kind of failure for opening the directory, a step whose failure leaves the save in
// doubt but not undone.
int FailOpenDirectory(const char*) {
    errno = EACCES;
    return -1;
}

TEST_F(ViewTest, ASaveThatFailsSaysWhyKeepsTheEditsAndStillCloses) {
    FillChain(kb, 2);
    // An earlier list is put on the disk first, so the end of the test can show that a failed save
    // did not touch it.
    WriteFile(temp.path() / "objects.lst", knowledge::SerializeKnowledgeBase(kb));
    // All the system's operations are kept except the one replaced below, so the rest of the save
    // runs for real.
    knowledge::FileOps ops = knowledge::SystemFileOps();
    ops.mkstemp = FailMkstemp;
    // Must live until the window has closed, because that is when the save runs.
    const testing_support::ScopedFileOps faulty(ops);
    Open();
    boxes.Type("a wolf").Press(Answer::Ok);
    Click(view->Command6);
    Click(view->Command1);
    testing_support::DeleteClosedWindows();
    EXPECT_TRUE(view.isNull());
    // The input box and the error. No restart advice follows a save that failed.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].icon, Icon::Error);
    EXPECT_NE(boxes.shown[1].text.indexOf("could not be saved"), -1);
    EXPECT_NE(boxes.shown[1].text.indexOf(strerror(EROFS)), -1);
    // The edit stays in memory although the window is gone and the file does not have it.
    EXPECT_EQ(kb.NoAnswers[1], "a wolf");
    EXPECT_EQ(ReadFile(temp.path() / "objects.lst").find("a wolf"), std::string::npos);
}

TEST_F(ViewTest, ASaveNotSureToHaveReachedTheDiskWarnsBeforeTheRestartAdvice) {
    FillChain(kb, 2);
    knowledge::FileOps ops = knowledge::SystemFileOps();
    ops.openDirectory = FailOpenDirectory;
    const testing_support::ScopedFileOps faulty(ops);
    Open();
    // One OK for the warning and one for the restart advice that still follows it.
    boxes.Press(Answer::Ok).Press(Answer::Ok);
    Click(view->Command1);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].icon, Icon::Warning);
    EXPECT_NE(boxes.shown[0].text.indexOf("may not have reached the disk"), -1);
    EXPECT_EQ(boxes.shown[1].text, QString::fromLatin1(testing_support::kRestartText));
    // The warning concerns only whether the disk has taken the change; the new contents can
    // already be read back in full.
    EXPECT_EQ(ReadFile(temp.path() / "objects.lst"), knowledge::SerializeKnowledgeBase(kb));
}

// The function does not return until the editor is closed, so everything done to the window has to
// be arranged beforehand.
TEST_F(ViewTest, ShowRecordEditorIsModalOwnedAndReturnsOnceClosed) {
    FillChain(kb, 3);
    QWidget owner;
    owner.show();
    QPointer<frmView> seen;
    bool modal = false;
    // A timer of 0 fires once events are processed again, which is inside the editor's own loop,
    // when the window is open.
    QTimer::singleShot(0, [&] {
        seen = qobject_cast<frmView*>(QApplication::activeModalWidget());
        ASSERT_TRUE(seen);
        // Noted while the window exists, because the pointer is null by the time the result is
        // checked.
        modal = seen->isModal() && seen->parentWidget() == &owner;
        boxes.Type("3");
        Click(seen->Command9);
        // Queued after the entry for Re-select has been used, and just before the button that
        // closes the window and raises the restart advice.
        boxes.Press(Answer::Ok);
        Click(seen->Command1);
    });
    knowledge::ListSeen listSeen;
    ShowRecordEditor(&owner, kb, listSeen);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(seen.isNull());  // discarded once it returned
    // The position entry and the restart advice. Nothing was edited, yet closing still writes the
    // file, as the next check shows.
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(ReadFile(temp.path() / "objects.lst"), knowledge::SerializeKnowledgeBase(kb));
}

}  // namespace
}  // namespace upkeep
