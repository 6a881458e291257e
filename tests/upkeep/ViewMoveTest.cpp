// SPDX-License-Identifier: GPL-3.0-or-later
// The record editor's moves: the buttons, the slider, Re-select, and what a
// screen reader hears of each.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <QAccessible>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

#include "ViewFixture.h"
#include "knowledge/ListFile.h"
#include "knowledge/SafeFile.h"
#include "toolkit/Controls.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"
#include "upkeep/Upkeep.h"

namespace upkeep {
namespace {

// Watches a button's enabled state change, which ShowPosition makes in the
// middle of its redraw, and notes whether the pointer was busy then.
class BusyWatch : public QObject {
  public:
    // The watch must be made after the window, whose button it filters. Qt drops the filter by
    // itself when the watch is destroyed.
    BusyWatch(QWidget* button, QWidget* window) : window_(window) {
        button->installEventFilter(this);
    }
    // One entry for each change of the enabled state, oldest first; true means the pointer was
    // busy at that moment.
    std::vector<bool> busy;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Qt sends this event only when the state really changes, so a redraw that leaves the
        // button enabled adds no entry.
        if (event->type() == QEvent::EnabledChange)
            busy.push_back(toolkit::IsBusy(window_));
        // False passes the event on, so the button behaves as if it were not watched.
        return false;
    }

  private:
    QWidget* window_;
};

TEST_F(ViewTest, UpAndDownStopAtBothEndsWithTheBusyPointerDuringTheRedraw) {
    FillChain(kb, 4);
    Open();
    BusyWatch watch(view->Command7, view);
    // The window opens on position 1, so the first click leads to 2 and the third to 4, where Up
    // is disabled.
    for (int p = 2; p <= 4; ++p) {
        SCOPED_TRACE(p);
        Click(view->Command7);
        EXPECT_EQ(view->ShownPosition, p);
        EXPECT_EQ(view->Slider1->value(), p);
        EXPECT_EQ(Text(view->Label1), "Position number: " + std::to_string(p));
        EXPECT_EQ(Text(view->Label2), "Q " + std::to_string(p) + "?");
        EXPECT_EQ(view->Command7->isEnabled(), p != 4);
        EXPECT_TRUE(view->Command8->isEnabled());
        EXPECT_FALSE(toolkit::IsBusy(view));
    }
    Click(view->Command7);  // disabled at the last position
    EXPECT_EQ(view->ShownPosition, 4);
    // Must hold before back() is called, which is undefined on an empty vector.
    ASSERT_FALSE(watch.busy.empty());
    // The latest change is the disabling of Up on arrival at position 4, so this entry comes from
    // inside that redraw. After each move the pointer is normal again, as the loop checks.
    EXPECT_TRUE(watch.busy.back());

    for (int p = 3; p >= 1; --p) {
        SCOPED_TRACE(p);
        Click(view->Command8);
        EXPECT_EQ(view->ShownPosition, p);
        EXPECT_EQ(view->Slider1->value(), p);
        EXPECT_TRUE(view->Command7->isEnabled());
        EXPECT_EQ(view->Command8->isEnabled(), p != 1);
    }
    EXPECT_EQ(Text(view->Command12), "Cannot go back");
    EXPECT_FALSE(toolkit::IsBusy(view));
}

// The caption gives the number as written, less blanks and leading zeros, and only the move rounds
// it: "*2.6" is shown as 2.6 but leads to 3. Blanks between digits are skipped too, so "* 1 0" is
// 10.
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
        // The records are filled again for each case because kb outlives the window and still
        // holds the previous case's answers.
        FillChain(kb, 10);
        kb.YesAnswers[1] = c.reference;
        kb.NoAnswers[1] = "a HOUSE";
        Open();
        EXPECT_EQ(Text(view->Label3), c.caption);
        EXPECT_EQ(Text(view->Label4), "A house");
        EXPECT_TRUE(view->Command2->isEnabled());
        // The No answer is an object, so there is no position to go to.
        EXPECT_FALSE(view->Command3->isEnabled());
        Click(view->Command2);
        EXPECT_EQ(view->ShownPosition, c.target);
        EXPECT_EQ(view->Slider1->value(), c.target);
        EXPECT_EQ(Text(view->Label2), "Q " + std::to_string(c.target) + "?");
        // Deleted outright and not closed, because closing saves the list and raises a box, for
        // which no reply is scripted here.
        delete view.data();
    }
}

TEST_F(ViewTest, GoToYesOrNoThenBackInThreadReturns) {
    // 1: yes *2, no *3; 2: two objects; 3: yes *4; 4: objects.
    kb.PositionCount = 4;
    kb.Questions = {"", "Is it alive?", "Does it bark", "Is it big", "Is it red"};
    // The assignment above cut the table down to five entries, so it is brought back to its full
    // size. Entry 0 is only a filler, as records are numbered from 1.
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
    // Both answers of record 2 are objects, so neither button has a target.
    EXPECT_FALSE(view->Command2->isEnabled());
    EXPECT_FALSE(view->Command3->isEnabled());
    EXPECT_EQ(Text(view->Command12), "&Back in thread (No. 1)");
    Click(view->Command12);
    EXPECT_EQ(view->ShownPosition, 1);
    EXPECT_EQ(view->Slider1->value(), 1);

    Click(view->Command3);
    EXPECT_EQ(view->ShownPosition, 3);
    Click(view->Command2);
    EXPECT_EQ(view->ShownPosition, 4);
    // The parent is the record whose answer refers to the shown one: record 3 holds "*4". Going
    // back again leads to 1, which holds "*3".
    EXPECT_EQ(view->ParentPosition, 3);
    EXPECT_TRUE(view->Command12->isEnabled());
    Click(view->Command12);
    EXPECT_EQ(view->ShownPosition, 3);
    Click(view->Command12);
    EXPECT_EQ(view->ShownPosition, 1);
    // Position 1 has a caption of its own; elsewhere a search without result adds "no position
    // found".
    EXPECT_EQ(Text(view->Command12), "Cannot go back");
}

// A move leaves the focus where it was; the notification that says the new
// position and its question is what a screen reader hears of it.
// Counts the times a notification appears, which is when a screen reader
// speaks it.
class ShowCounter : public QObject {
  public:
    // The count is held by reference, so the test can set it back to 0 between moves while the
    // filter stays in place.
    ShowCounter(QWidget* watched, int& count) : count_(count) { watched->installEventFilter(this); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The comparison adds 1 for a Show event and 0 for any other.
        count_ += event->type() == QEvent::Show;
        return false;
    }

  private:
    int& count_;
};

TEST_F(ViewTest, EveryMoveTellsAScreenReaderTheWholeRecordOnce) {
    FillChain(kb, 5);
    Open();
    // The text is read through the accessibility interface, the same way in which a screen reader
    // gets it.
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(view->Announcer);
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->role(), QAccessible::Notification);
    // The moves run in this order and each starts where the last one ended: 1 to 2, 3, 2, 1, 5, 3,
    // and the edit stays on 3. Inserting or reordering a row changes what the later ones must say.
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
             // The reply is queued before the click, because the box asks for it while the click
             // is still being handled.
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
        // Reset just before the move, so that showings from opening the window or from earlier
        // moves are not counted.
        told = 0;
        m.act();
        EXPECT_EQ(said->text(QAccessible::Name), m.heard);
        EXPECT_TRUE(view->Announcer->isVisible());
        // A widget that is already visible gets no Show event when shown again, so a count of 1
        // for every move means the notification was hidden and shown anew.
        EXPECT_EQ(told, 1);
    }
}

// The search starts at the shown record itself and goes down to 1, taking the first answer whose
// number equals the shown position. With "*5" in records 2 and 4 it finds 4, and record 3 holding
// "*3" finds itself before record 2 is reached.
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
             // Takes away the chain's own reference to 3. Record 4 still refers to it but lies
             // above, where the search does not look.
             k.YesAnswers[2] = "the end";
             k.NoAnswers[4] = "*3";
         },
         3, 0},
        {"an object reading as the number counts",
         [](auto& k) {
             // Takes away the chain's own reference to 6, leaving "x6 ways" as the only match. The
             // number is read after the first character, which need not be a star.
             k.YesAnswers[5] = "the end";
             k.NoAnswers[2] = "x6 ways";
         },
         6, 2},
        {"2.6 is not 3", [](auto& k) { k.YesAnswers[2] = "*2.6"; }, 3, 0},
    };
    // The last case compares 2.6 with 3 unrounded and finds nothing, although going to "*2.6"
    // would lead to 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FillChain(kb, 6);
        c.change(kb);
        Open();
        SlideTo(c.shown);
        EXPECT_EQ(view->ShownPosition, c.shown);
        EXPECT_EQ(view->Command12->isEnabled(), c.parent != 0);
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

// The range is checked before rounding, so 5.4 is refused although it would round to 5. Halves go
// to the even neighbour: 2.5 gives 2 and 3.5 gives 4. An empty entry is a Cancel and brings no
// warning, while blanks alone are asked to be a number.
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
        // Each entry starts from position 2, which is also the default text the box must offer and
        // the place where a refused entry leaves the window.
        SlideTo(2);
        boxes.shown.clear();
        boxes.Type(c.entry);
        if (!c.warning.isEmpty())
            boxes.Press(Answer::Ok);
        Click(view->Command9);
        // An assertion that ends the test, because the lines below index into the boxes shown.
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

// While the slider is held down only the number in Label1 follows it. The record, its question and
// the buttons stay with position 1.
TEST_F(ViewTest, DraggingRewritesOnlyThePositionNumberUntilTheChange) {
    FillChain(kb, 10);
    Open();
    view->Slider1->setSliderDown(true);
    view->Slider1->setSliderPosition(7);
    EXPECT_EQ(Text(view->Label1), "Position number: 7");
    EXPECT_EQ(view->ShownPosition, 1);
    EXPECT_EQ(Text(view->Label2), "Q 1?");
    EXPECT_FALSE(view->Command8->isEnabled());
    // Letting go turns the dragged place into the slider's value, and that change is what shows
    // record 7.
    view->Slider1->setSliderDown(false);
    EXPECT_EQ(view->ShownPosition, 7);
    EXPECT_EQ(Text(view->Label2), "Q 7?");
    EXPECT_TRUE(view->Command8->isEnabled());

    // The keys: page by three, arrow by one.
    QTest::keyClick(view->Slider1, Qt::Key_PageUp);
    // A page from 7 is 7 + 3 = 10, the last position, so Up is disabled.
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
        // From position 3 the search reads records 3, 2 and 1 and finds 6, or no number, in every
        // answer.
        EXPECT_EQ(Text(view->Command12), "Cannot go back - no position found");
        for (QPushButton* go : {view->Command2, view->Command3}) {
            boxes.Press(Answer::Ok);
            Click(go);
            EXPECT_EQ(view->ShownPosition, 3);
            EXPECT_EQ(view->Slider1->value(), 3);
            EXPECT_EQ(Text(view->Label2), "Q 3?");
        }
        // One input box for the edit, then one warning for each of the two Go buttons.
        ASSERT_EQ(boxes.shown.size(), 3u);
        EXPECT_EQ(boxes.shown[1].title, "Try again");
        EXPECT_EQ(boxes.shown[1].icon, Icon::Warning);
        EXPECT_NE(boxes.shown[1].text.indexOf("no record at position"), -1);
        EXPECT_NE(boxes.shown[1].text.indexOf(QString::fromLatin1(reference)), -1);
    }
}

}  // namespace
}  // namespace upkeep
