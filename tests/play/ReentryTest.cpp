// SPDX-License-Identifier: GPL-3.0-or-later
// Presses that reach a window while its own box is up, as switch access and
// voice control send them through the accessibility tree, past the modality
// that stops a mouse: none may act, and the box's answer is acted on once.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QValidator>

#include "knowledge/ListFile.h"
#include "play/Module1.h"
#include "play/Play.h"
#include "play/frmAdd.h"
#include "play/frmMain2.h"
#include "play/frmStart.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Windows.h"
#include "toolkit/Controls.h"
#include "toolkit/Settings.h"
#include "upkeep/Upkeep.h"
#include "upkeep/frmDel.h"

namespace play {
namespace {

using testing_support::OpenWindow;
using testing_support::ReadFile;
using testing_support::Settle;
using testing_support::WriteFile;
using toolkit::Answer;

// The press an assistive tool makes: the control's own accessible action.
void AccessiblePress(QWidget* control) {
    // The ASSERTs leave only this helper, so a caller carries on after a failure and its own
    // checks have to notice that nothing was pressed.
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(node, nullptr);
    QAccessibleActionInterface* actions = node->actionInterface();
    ASSERT_NE(actions, nullptr);
    const QStringList names = actions->actionNames();
    // Press is tried before toggle, and the return after the first match keeps a control that
    // offers both from being acted on twice.
    for (const QString& name :
         {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()})
        if (names.contains(name)) {
            actions->doAction(name);
            // A button's press comes as an animated click, a moment later.
            EXPECT_TRUE(QTest::qWaitFor([control] {
                // A control that is no button has no down state to wait for, so the wait ends at
                // once.
                auto* button = qobject_cast<QAbstractButton*>(control);
                return !button || !button->isDown();
            }));
            Settle();
            return;
        }
    ADD_FAILURE() << "no press action on " << control->objectName().toStdString();
}

// className needs its namespace, as in "play::frmMain2", because inherits() compares the full
// meta-object name. Hidden windows do not count, even when they still exist.
int OpenCount(const char* className) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->isVisible() && w->inherits(className);
    return n;
}

class ReentryTest : public ::testing::Test {
  protected:
    void SetUp() override { WriteFile(list, testing_support::kTwoRecordList); }
    // The windows use state and may show boxes, so they are closed here, while the fixture's
    // members are still alive.
    void TearDown() override { testing_support::CloseAllWindows(); }

    testing_support::TempWorkDir temp;
    // Built from temp, so it has to stay declared after it.
    const std::filesystem::path list = temp.path() / "objects.lst";
    testing_support::ScriptedBoxes boxes;
    Module1 state;
};

TEST_F(ReentryTest, StartPressedAgainUnderTheThinkBoxCountsOneRunAndOpensOneBoard) {
    // Seeds the run counter: one run turns " 4" into " 5", and a second press that counted would
    // make it " 6".
    toolkit::SaveSetting("Ponderix", "Settings", "Data", " 4");
    auto* start = new frmStart(state);
    ASSERT_TRUE(testing_support::ShowActive(start));
    QPointer<frmStart> alive(start);
    // Runs while the box is up, inside the handling of the first press, so both the press and the
    // close below are nested in it.
    boxes.whileOpen = [&](const testing_support::ShownBox&) {
        AccessiblePress(start->Command1);
        start->close();
        EXPECT_FALSE(alive.isNull());
        EXPECT_TRUE(start->isVisible()) << "the start window closed under its box";
    };
    // One answer for one box: a nested press that got through would ask for a second.
    boxes.Press(Answer::Ok);
    AccessiblePress(start->Command1);
    testing_support::Flush();
    EXPECT_TRUE(boxes.Exhausted());
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(toolkit::GetSetting("Ponderix", "Settings", "Data", ""), " 5");
    EXPECT_EQ(OpenCount("play::frmMain2"), 1);
}

// The teaching dialog after a wrong guess on the two-record list: "a cat".
class TeachReentryTest : public ReentryTest {
  protected:
    void SetUp() override {
        ReentryTest::SetUp();
        Teach();
    }
    // Also called between rounds of a test, so it puts back the file, the knowledge in memory and
    // the board's place before it opens a new dialog.
    void Teach() {
        WriteFile(list, testing_support::kTwoRecordList);
        // Drops the look at the list kept from an earlier round, as the file has just been
        // rewritten from outside the game.
        state.listSeen.reset();
        ASSERT_TRUE(knowledge::LoadKnowledgeBase(state.kb).ok());
        // Sets by hand the place a wrong guess of "a cat" at record 2 leaves, so that no board has
        // to be played through.
        state.board.CurrentPosition = 2;
        state.board.LastBranch = -1;
        state.board.CurrentAnswer = "a cat";
        ShowTeaching(state);
        dialog = OpenWindow<frmAdd>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(testing_support::Activate(dialog));
        dialog->Text1->SetProgramText("a cow");
        dialog->Text2->SetProgramText("Does it moo");
    }
    // The list after one teach: the five characters of "a cat" in the old record give way to "*3",
    // the reference to the new third record, which holds the question, "a cow" for yes and the old
    // guess for no.
    std::string Taught() const {
        return std::string(testing_support::kTwoRecordList)
                   .replace(std::string(testing_support::kTwoRecordList).find("a cat"), 5, "*3") +
               "Does it moo\r\na cow\r\na cat\r\n";
    }
    // Turns null when the dialog is deleted, which is how the tests tell that it has gone.
    QPointer<frmAdd> dialog;
};

TEST_F(TeachReentryTest, ExitAndAddUnderStepTwoDoNothingAndTheAnswerTeachesOnce) {
    const struct {
        const char* what;
        // Takes the dialog as an argument because each round works on a new one.
        std::function<void(frmAdd*)> press;
    } cases[] = {
        {"Exit", [](frmAdd* d) { AccessiblePress(d->Command2); }},
        {"Add again", [](frmAdd* d) { AccessiblePress(d->Command1); }},
        {"a close", [](frmAdd* d) { d->close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first round uses the dialog SetUp opened; later rounds find it gone and need a new
        // one.
        if (!dialog) {
            ASSERT_NO_FATAL_FAILURE(Teach());
        }
        // The fixture's boxes last through all rounds, so without this the count below would
        // include earlier ones.
        boxes.shown.clear();
        // Starts false, so the round also fails if no box opens and the press is never tried.
        bool stayed = false;
        boxes.whileOpen = [&](const testing_support::ShownBox&) {
            c.press(dialog);
            stayed = !dialog.isNull() && dialog->isVisible();
        };
        boxes.Press(Answer::Yes);
        AccessiblePress(dialog->Command1);
        testing_support::Flush();
        EXPECT_TRUE(stayed);
        EXPECT_EQ(boxes.shown.size(), 1u);
        // Two records and one taught make 3; an answer acted on twice would make 4.
        EXPECT_EQ(state.kb.PositionCount, 3);
        EXPECT_EQ(ReadFile(list), Taught());
        EXPECT_TRUE(dialog.isNull());
        EXPECT_EQ(OpenCount("play::frmMain2"), 1);
        testing_support::CloseAllWindows();
    }
}

// The accessibility tree sets a text past the box's character rule: Add
// judges it again and keeps nothing that the list cannot hold.
TEST_F(TeachReentryTest, AddRefusesATextSetPastTheBoxsRule) {
    // The rule is lifted only while the text is set and is back before Add is pressed, so the
    // refusal has to come from Add itself.
    const QValidator* rule = dialog->Text1->validator();
    dialog->Text1->setValidator(nullptr);
    // setText is not virtual, so the cast reaches QLineEdit's own version whatever the field's
    // class declares. The text carries U+0109, a c with a circumflex.
    static_cast<QLineEdit*>(dialog->Text1)->setText(QString::fromUtf8("a \u0109at"));
    dialog->Text1->setValidator(rule);
    boxes.Press(Answer::Ok);
    AccessiblePress(dialog->Command1);
    testing_support::Flush();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Try again");
    EXPECT_EQ(boxes.shown[0].text,
              "This text holds a character that the list cannot keep.\r\nPlease change it.");
    EXPECT_EQ(ReadFile(list), testing_support::kTwoRecordList);
    // The focus returns to the refused text, ready to be changed.
    EXPECT_EQ(QApplication::focusWidget(), dialog->Text1);
}

TEST_F(TeachReentryTest, AddPressedTwiceAsksStepTwoOnce) {
    boxes.Press(Answer::Yes);
    // click() acts at once, unlike the accessible press, so the second click comes after Step 2 is
    // answered but before Flush runs the events still waiting.
    dialog->Command1->click();
    dialog->Command1->click();
    testing_support::Flush();
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(ReadFile(list), Taught());
    EXPECT_EQ(OpenCount("play::frmMain2"), 1);
}

TEST_F(ReentryTest, AnAnswerUnderTheBoardsBoxIsUndoneAndNotTaken) {
    ASSERT_TRUE(knowledge::LoadKnowledgeBase(state.kb).ok());
    ShowBoard(state);
    auto* board = OpenWindow<frmMain2>();
    ASSERT_NE(board, nullptr);
    AccessiblePress(board->Yes[1]);
    AccessiblePress(board->Yes[2]);
    bool undone = false;
    boxes.whileOpen = [&](const testing_support::ShownBox&) {
        // Pressing a radio button checks it and unchecks its partner before the board has a say,
        // so ignoring the press is not enough: the marks have to be put back.
        AccessiblePress(board->No[1]);
        board->mnuExit->trigger();
        // Lets events already posted run while the box is still up, so that the marks are read
        // after any undoing that was queued.
        QTest::qWait(0);
        undone = board->Yes[1]->isChecked() && !board->No[1]->isChecked();
    };
    boxes.Press(Answer::Ok);
    AccessiblePress(board->Yes[3]);  // "a dog": the game knew it
    testing_support::Flush();
    EXPECT_TRUE(undone);
    EXPECT_EQ(boxes.shown.size(), 1u);
    ASSERT_EQ(OpenCount("play::frmMain2"), 1);
    EXPECT_EQ(state.board.CurrentRow, 1);  // the new game, untouched
}

TEST_F(ReentryTest, ResetsCancelUnderTheChangedFileQuestionIsIgnored) {
    // The look is taken before the file is rewritten, so the dialog holds an outdated one and has
    // a change to ask about.
    knowledge::ListSeen seen = knowledge::LookAt(list);
    WriteFile(list, "Another program's list?\r\na\r\nb\r\n");
    auto* dialog = new upkeep::frmDel(nullptr, seen);
    QPointer<upkeep::frmDel> alive(dialog);
    ASSERT_TRUE(testing_support::ShowActive(dialog));
    dialog->Text4->SetProgramText("I am sure");
    bool stayed = false;
    boxes.whileOpen = [&](const testing_support::ShownBox& box) {
        // The advice box that follows calls this too; returning early keeps it from pressing
        // Cancel again and overwriting stayed.
        if (box.buttons != toolkit::Buttons::YesNoDefaultNo)
            return;
        AccessiblePress(dialog->Command2);
        stayed = !alive.isNull() && dialog->isVisible();
    };
    boxes.Press(Answer::No).Press(Answer::Ok);  // keep the other program's list; the advice
    AccessiblePress(dialog->Command1);
    testing_support::Flush();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(ReadFile(list), "Another program's list?\r\na\r\nb\r\n");
}

}  // namespace
}  // namespace play
