// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>

#include "knowledge/ListFile.h"
#include "knowledge/SafeFile.h"
#include "tests/support/Modal.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Typing.h"
#include "tests/support/Windows.h"
#include "toolkit/Controls.h"
#include "upkeep/Upkeep.h"
#include "upkeep/frmDel.h"

namespace upkeep {
namespace {

using testing_support::Flush;
using testing_support::WhenModalOpens;

using testing_support::ReadFile;
using testing_support::WriteFile;
using toolkit::Answer;

// Drives the reset dialog with real key presses and mouse clicks, then compares the list file and
// the boxes that were shown. Each fixture test starts from a two-record list in its own working
// folder, opens the dialog, types into its boxes and presses OK or leaves by another way. Answers
// to message boxes are queued before the action that raises them, because the box is answered
// while that action is still running. The last test goes through ShowReset instead and acts from
// inside its modal loop.
class ResetTest : public ::testing::Test {
  protected:
    // The relative name works because the fixture's members, the temporary working folder among
    // them, are constructed before SetUp runs.
    void SetUp() override { WriteFile("objects.lst", testing_support::kTwoRecordList); }
    // A dialog that has already closed leaves the pointer null, so only one still open is closed
    // here. Flush then lets its deletion happen while the fixture's members still exist.
    void TearDown() override {
        if (dialog)
            dialog->close();
        Flush();
    }

    void Open() {
        seen.reset();  // each opening starts as a fresh game would
        // The dialog has no parent and the QPointer does not own it: it is freed by being closed.
        // A test that opens it several times must therefore close one before opening the next.
        dialog = new frmDel(nullptr, seen);
        ASSERT_TRUE(testing_support::ShowActive(dialog));
    }
    // Replaces a text box's text as a user would: select all, then type.
    static void Retype(toolkit::TextBox* box, const QString& text) {
        // Selecting everything makes the first key typed replace the old text. An empty text has
        // no such key, so Delete clears the selection instead.
        box->setFocus();
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        testing_support::TypeText(box, text);
    }
    // Text4 must hold the phrase by now, since a click on a disabled button does nothing. Any
    // answer the click will need must be queued already: the boxes come up before mouseClick
    // returns.
    void PressOk() {
        QTest::mouseClick(dialog->Command1, Qt::LeftButton);
        Flush();
    }
    // Closing deletes the dialog through the event queue, so the queue is emptied before looking.
    // A dialog that was merely hidden would still count as open.
    bool Closed() {
        Flush();
        return dialog.isNull();
    }

    testing_support::TempWorkDir temp;
    testing_support::ScriptedBoxes boxes;
    // Turns null by itself when the dialog is destroyed, which is what Closed and TearDown rely
    // on.
    QPointer<frmDel> dialog;
    knowledge::ListSeen seen;
};

TEST_F(ResetTest, OpensAsDesigned) {
    Open();
    EXPECT_EQ(dialog->windowTitle(), "Delete");
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::Dialog));
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    const struct {
        QLabel* label;
        QString text;
        bool wraps;
    } labels[] = {
        {dialog->WarningLabel,
         "Warning!  This will delete every object in the list and will begin a new one!", true},
        {dialog->Label1,
         "You must have one question in the new list.  Enter it below, or use the default.", true},
        {dialog->Label2,
         "Type in an object that corresponds to answering YES to the above question, or use the "
         "default.",
         true},
        {dialog->Label3,
         "Type in an object that corresponds to answering NO to the question, or use the "
         "default.",
         true},
        {dialog->Label4,
         "And finally, type 'I am sure' to say that you actually want to delete all the objects.",
         true},
        {dialog->Label5, "Then click OK, or click CANCEL to abort.", false},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.text.toStdString());
        EXPECT_EQ(l.label->text(), l.text);
        EXPECT_EQ(l.label->wordWrap(), l.wraps);
    }
    EXPECT_TRUE(dialog->WarningLabel->font().bold());
    EXPECT_FALSE(dialog->Label1->font().bold());

    // Text4 opens with a question that is not the confirming phrase, so OK starts out disabled and
    // the player has to replace the text.
    const struct {
        toolkit::TextBox* box;
        QString text;
        int limit;
    } entries[] = {{dialog->Text1, "Is it alive?", 75},
                   {dialog->Text2, "A dog", 60},
                   {dialog->Text3, "A house", 60},
                   {dialog->Text4, "Are you sure you want to delete every object?", 0}};
    for (const auto& b : entries) {
        SCOPED_TRACE(b.text.toStdString());
        EXPECT_EQ(b.box->text(), b.text);
        EXPECT_EQ(b.box->typingLimit(), b.limit);
    }
    EXPECT_FALSE(dialog->Command1->isEnabled());
    EXPECT_TRUE(dialog->Command2->isDefault());
    EXPECT_EQ(QApplication::focusWidget(), dialog->Text1);

    // The tab order, with OK enabled so that it can take the focus.
    Retype(dialog->Text4, "I am sure");
    // Starting from Text1, the first Tab must land on Text2 and the sixth must come round to Text1
    // again.
    dialog->Text1->setFocus();
    QWidget* const order[] = {dialog->Text2,    dialog->Text3,    dialog->Text4,
                              dialog->Command1, dialog->Command2, dialog->Text1};
    // Each Tab goes to whichever widget has the focus at that moment, so one wrong stop also
    // shifts the stops after it.
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    // Enabling OK and tabbing through it has not moved the default to it: Enter in a text box
    // still means Cancel.
    EXPECT_TRUE(dialog->Command2->isDefault());
}

// Which phrases confirm is ConfirmationGiven's table; here, that OK follows
// the box as it is typed.
TEST_F(ResetTest, OkIsEnabledOnlyByThePhraseItself) {
    Open();
    EXPECT_FALSE(dialog->Command1->isEnabled());
    Retype(dialog->Text4, "  i am sure  ");
    EXPECT_TRUE(dialog->Command1->isEnabled());
    // Edited back out of the phrase, and into it again.
    Retype(dialog->Text4, "i am sure");
    ASSERT_TRUE(dialog->Command1->isEnabled());
    // Adds "!" at the end, giving "i am sure!", which is not the phrase. Backspace then restores
    // it, so the button has to follow every single edit and not just the first match.
    QTest::keyClick(dialog->Text4, Qt::Key_Exclam);
    EXPECT_FALSE(dialog->Command1->isEnabled());
    QTest::keyClick(dialog->Text4, Qt::Key_Backspace);
    EXPECT_TRUE(dialog->Command1->isEnabled());
}

TEST_F(ResetTest, OkWritesTheOneRecordListAndSaysWhenItTakesEffect) {
    // The first row leaves the boxes untouched and writes the defaults. In the second, outer
    // blanks go, the question gets sentence case and the objects lower case. The accented letter
    // is written as the one byte \xE9, where UTF-8 would take two.
    const struct {
        bool retype;
        QString question, yes, no;
        std::string written;
    } cases[] = {
        {false, {}, {}, {}, testing_support::kOneRecordList},
        {true, "  DOES IT FLY  ", " A Big BIRD  ", QString::fromUtf8("  ÉCLAIR "),
         "Does it fly\r\na big bird\r\n\xE9"
         "clair\r\n"},
    };
    // The default record with its line ends: "Is it alive?" is 12 + 2 bytes, "a dog" 5 + 2 and "a
    // house" 7 + 2, which makes 30.
    ASSERT_EQ(testing_support::kOneRecordList.size(), 30u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        // The pass before has overwritten the file, so the old list is put back. Otherwise a
        // second OK that wrote nothing could go unnoticed.
        WriteFile("objects.lst", testing_support::kTwoRecordList);
        boxes.shown.clear();
        Open();
        if (c.retype) {
            Retype(dialog->Text1, c.question);
            Retype(dialog->Text2, c.yes);
            Retype(dialog->Text3, c.no);
        }
        Retype(dialog->Text4, "I am sure");
        // Answers the restart advice that a successful write raises while PressOk is still
        // running.
        boxes.Press(Answer::Ok);
        PressOk();
        EXPECT_EQ(ReadFile("objects.lst"), c.written);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, QString::fromLatin1(testing_support::kRestartText));
        EXPECT_EQ(boxes.shown[0].title, "Ponderix");
        EXPECT_EQ(boxes.shown[0].icon, toolkit::Icon::Information);
        EXPECT_EQ(boxes.shown[0].buttons, toolkit::Buttons::Ok);
        EXPECT_TRUE(Closed());
    }
}

// A screen reader or voice control sets each box's text past the keyboard:
// a character the list cannot hold is refused there, and the list is
// written with nothing in its place.
TEST_F(ResetTest, ACharacterTheListCannotHoldIsRefusedInEachBoxAndNeverWritten) {
    Open();
    for (toolkit::TextBox* box : {dialog->Text1, dialog->Text2, dialog->Text3}) {
        const QString before = box->text();
        // Neither character has a place in the list's single-byte text. The second also takes two
        // QChars, so a check has to cope with surrogate pairs.
        testing_support::SetTextFromOutside(box, QString::fromUtf8("\u0109 \U0001F431"));
        EXPECT_EQ(box->text(), before);
    }
    // The three boxes still hold their defaults after the refusals, so OK writes exactly the
    // default record.
    Retype(dialog->Text4, "I am sure");
    boxes.Press(Answer::Ok);
    PressOk();
    EXPECT_EQ(ReadFile("objects.lst"), testing_support::kOneRecordList);
    EXPECT_TRUE(Closed());
}

// Which entries are refused is RefusedEntry's table; here, each refusal
// through its box: nothing is written, the dialog stays open and the
// player is taken to the box.
TEST_F(ResetTest, AnEntryTheGameCouldNotPlayIsRefusedAndNothingWritten) {
    // The second row has two bad objects, a blank YES and a NO of "*2", yet a single box about YES
    // is expected. The third row mends YES, and then the NO object is reported.
    const struct {
        const char *question, *yes, *no;
        QString says;
        int box;  // 1 to 3: Text1 to Text3
    } cases[] = {
        {"  ", "a", "b", "The new list needs a question.\r\nPlease type one in.", 1},
        {"Is it red", "   ", "*2",
         "The new list needs an object for the answer YES.\r\nPlease type one in.", 2},
        {"Is it red", "a", "*2",
         "The object for the answer NO cannot begin with \"*\": the list would take it for a "
         "reference to a position.\r\nPlease change the object.",
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says.toStdString());
        boxes.shown.clear();
        Open();
        Retype(dialog->Text1, c.question);
        Retype(dialog->Text2, c.yes);
        Retype(dialog->Text3, c.no);
        Retype(dialog->Text4, "I am sure");
        boxes.Press(Answer::Ok);
        PressOk();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, "Try again");
        EXPECT_EQ(boxes.shown[0].text, c.says);
        // SetUp's list is still there on every pass, because a refusal comes before any writing.
        EXPECT_EQ(ReadFile("objects.lst"), testing_support::kTwoRecordList);
        EXPECT_FALSE(Closed());
        // The table counts boxes from 1 and the array from 0, so box 2 is refused[1], which is
        // Text2.
        toolkit::TextBox* const refused[] = {dialog->Text1, dialog->Text2, dialog->Text3};
        EXPECT_EQ(QApplication::focusWidget(), refused[c.box - 1]);
        // Open overwrites the pointer on the next pass, so the dialog that stayed open has to be
        // closed and deleted first.
        dialog->close();
        Flush();
    }
}

TEST_F(ResetTest, EnterEscAndTheCloseBoxCloseWithoutWriting) {
    using Act = std::function<void(frmDel*)>;
    // Each act receives the open dialog and must close it by itself; nothing else in the loop
    // does.
    const struct {
        const char* name;
        Act act;
    } cases[] = {
        {"Enter in Text1", [](frmDel* d) { QTest::keyClick(d->Text1, Qt::Key_Return); }},
        {"Enter in Text2", [](frmDel* d) { QTest::keyClick(d->Text2, Qt::Key_Return); }},
        {"Enter in Text3", [](frmDel* d) { QTest::keyClick(d->Text3, Qt::Key_Enter); }},
        {"Enter in Text4", [](frmDel* d) { QTest::keyClick(d->Text4, Qt::Key_Return); }},
        {"Esc", [](frmDel* d) { QTest::keyClick(d->Text2, Qt::Key_Escape); }},
        {"close box", [](frmDel* d) { d->close(); }},
        {"Cancel", [](frmDel* d) { QTest::mouseClick(d->Command2, Qt::LeftButton); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        // With the phrase typed and OK enabled, a key that reached OK by mistake would really
        // replace the list, so the unchanged file below means something.
        Retype(dialog->Text4, "I am sure");
        ASSERT_TRUE(dialog->Command1->isEnabled());
        // Visit OK on the way, so that it has had the focus.
        dialog->Command1->setFocus();
        // The case name doubles as a lookup key. "Enter in " is 9 characters long, so "Enter in
        // Text3" yields "Text3", which must be the object name of that box. The focus moves there
        // from OK before Enter is pressed.
        const std::string name = c.name;
        if (name.rfind("Enter in ", 0) == 0)
            dialog->findChild<QWidget*>(QString::fromStdString(name.substr(9)))->setFocus();
        c.act(dialog);
        EXPECT_TRUE(Closed());
        EXPECT_EQ(ReadFile("objects.lst"), testing_support::kTwoRecordList);
    }
    // Checked once for all the ways out: leaving without OK shows no box at all, neither advice
    // nor a question.
    EXPECT_TRUE(boxes.shown.empty());
}

// Command2 is the default button, but a focused OK takes Enter for itself. This is the counterpart
// of the cases above, where the focus has moved on from OK.
TEST_F(ResetTest, EnterPressesOkWhenOkHasTheFocus) {
    Open();
    Retype(dialog->Text4, "I am sure");
    dialog->Command1->setFocus();
    boxes.Press(Answer::Ok);
    QTest::keyClick(dialog->Command1, Qt::Key_Return);
    EXPECT_EQ(ReadFile("objects.lst"), testing_support::kOneRecordList);
    EXPECT_TRUE(Closed());
}

TEST_F(ResetTest, AListThatCannotBeWrittenIsReportedAndTheDialogStaysOpen) {
    // A folder in the file's place that holds a file: no rename can replace it.
    std::filesystem::remove("objects.lst");
    // The dialog opens normally and the failure comes only when the finished temporary file is to
    // be renamed over this folder.
    std::filesystem::create_directory("objects.lst");
    WriteFile("objects.lst/keep", "kept");
    Open();
    Retype(dialog->Text4, "I am sure");
    boxes.Press(Answer::Ok);
    PressOk();
    // One box means the error stands alone: no restart advice follows a list that was not written.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("The new list could not be written.\r\n"));
    EXPECT_TRUE(boxes.shown[0].text.contains("Replacing objects.lst failed"));  // the reason
    EXPECT_EQ(boxes.shown[0].icon, toolkit::Icon::Error);
    EXPECT_EQ(boxes.shown[0].title, "Ponderix");
    EXPECT_FALSE(Closed());
    EXPECT_TRUE(dialog->isVisible());
    // The folder was not emptied or removed to make way for the new list.
    EXPECT_EQ(ReadFile("objects.lst/keep"), "kept");
    // Nothing half-written is left beside it.
    for (const auto& entry : std::filesystem::directory_iterator("."))
        EXPECT_NE(
            entry.path().filename().string().rfind(knowledge::TemporaryPrefix("objects.lst"), 0),
            0u);
}

TEST_F(ResetTest, AListThatMayNotHaveReachedTheDiskIsWarnedAboutThenTakenAsWritten) {
    // Starts from the real file operations and replaces just the one that opens the folder, so the
    // file itself is still written and put in place.
    knowledge::FileOps ops = knowledge::SystemFileOps();
    ops.openDirectory = [](const char*) {
        errno = EIO;
        return -1;
    };
    // Declared before the dialog opens and in scope until the test ends, so the write made by
    // PressOk goes through the failing operation.
    const testing_support::ScopedFileOps faulty(ops);
    Open();
    Retype(dialog->Text4, "I am sure");
    // Two answers, used in order: the first for the warning about the disk, the second for the
    // restart advice.
    boxes.Press(Answer::Ok).Press(Answer::Ok);
    PressOk();
    EXPECT_EQ(ReadFile("objects.lst"), testing_support::kOneRecordList);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(
        "The list was saved, but it may not have reached the disk.\r\n"));
    EXPECT_EQ(boxes.shown[0].icon, toolkit::Icon::Warning);
    EXPECT_EQ(boxes.shown[1].text, QString::fromLatin1(testing_support::kRestartText));
    EXPECT_TRUE(Closed());
}

TEST_F(ResetTest, TheNewListWaitsForTheNextStartUnlessASaveWritesTheOldOneBack) {
    // The tables of the game in progress, as the board's run holds them:
    // that the reset leaves them alone is the board's test.
    knowledge::KnowledgeBase kb;
    // Loaded before the reset, so kb keeps the two old records in memory while the file is
    // replaced. The dialog is not given these tables.
    ASSERT_TRUE(knowledge::LoadKnowledgeBase(kb).ok());
    Open();
    Retype(dialog->Text4, "I am sure");
    boxes.Press(Answer::Ok);
    PressOk();

    // A fresh start reads the single question.
    knowledge::KnowledgeBase next;
    ASSERT_TRUE(knowledge::LoadKnowledgeBase(next).ok());
    // Records are counted from 1, so the single question stands at index 1.
    EXPECT_EQ(next.PositionCount, 1);
    EXPECT_EQ(next.Questions[1], "Is it alive?");
    EXPECT_EQ(next.YesAnswers[1], "a dog");
    EXPECT_EQ(next.NoAnswers[1], "a house");

    // A save in the same run, as after teaching, writes the old tables back.
    ASSERT_TRUE(knowledge::SaveKnowledgeBase(kb).saved());
    // The last writer wins: a reset followed by a save of the old tables leaves the list as it was
    // before.
    EXPECT_EQ(ReadFile("objects.lst"), testing_support::kTwoRecordList);
}

// Uses no fixture, so it makes its own working folder and list. ShowReset creates the dialog
// itself and returns only after it has closed.
TEST(ShowReset, IsModalOwnedByTheBoardAndGoneOnceClosed) {
    testing_support::TempWorkDir temp;
    WriteFile("objects.lst", testing_support::kTwoRecordList);
    QWidget owner;
    owner.show();
    QPointer<QWidget> seen;
    QWidget* parent = nullptr;
    bool modal = false;
    // Has to be arranged before ShowReset, which blocks. The callback runs inside that call, so
    // the locals it captures by reference are still alive.
    WhenModalOpens([&](QWidget* w) {
        seen = w;
        // A window of another class makes the cast null and leaves modal false, as does a callback
        // that never ran.
        modal = qobject_cast<frmDel*>(w) && w->isModal();
        parent = w->parentWidget();
        // Esc is what ends the modal loop; without it ShowReset would not return.
        QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    });
    knowledge::ListSeen listSeen;
    ShowReset(&owner, listSeen);
    Flush();
    EXPECT_TRUE(modal);
    EXPECT_EQ(parent, &owner);
    EXPECT_TRUE(seen.isNull());
    EXPECT_EQ(ReadFile("objects.lst"), testing_support::kTwoRecordList);
}

}  // namespace
}  // namespace upkeep
