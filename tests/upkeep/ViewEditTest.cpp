// SPDX-License-Identifier: GPL-3.0-or-later
// The record editor's edits and its closing, which saves the list.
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

#include "ViewFixture.h"
#include "knowledge/ListFile.h"
#include "knowledge/SafeFile.h"
#include "tests/support/Modal.h"
#include "toolkit/Controls.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"
#include "upkeep/Upkeep.h"

namespace upkeep {
namespace {

// Drives the record editor through its edit buttons and its ways of closing, and checks the
// tables, the boxes and the file. An edit goes straight into the knowledge base the fixture shares
// with the window, so tests read the result there. The file changes only when the window closes,
// which saves the tables and then reports a failure, a warning or the restart advice. Answers must
// be queued in the order the boxes will appear, before the click that raises them, and the
// fixture's TearDown fails a test that leaves one unused.
TEST_F(ViewTest, OkOnAnUnchangedDefaultStoresTheShownForm) {
    FillChain(kb, 3);
    // Stored in a form that differs from the one shown: "does it BARK" appears as "Does it bark?".
    // Accepting the default unchanged therefore still alters the question and the YES object.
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
    // The field pointers lead into the live tables, so each check sees what the window has stored
    // and not a copy.
    const struct {
        QPushButton* button;
        QString prompt;
        QString title;
        QString shownDefault;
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
        boxes.Type(c.shownDefault);
        Click(c.button);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].input);
        EXPECT_EQ(boxes.shown[0].text, c.prompt);
        EXPECT_EQ(boxes.shown[0].title, c.title);
        EXPECT_EQ(boxes.shown[0].defaultText, c.shownDefault);
        // The shown form is stored as it stands, including the question mark that the display
        // added.
        EXPECT_EQ(*c.field, c.shownDefault.toStdString());
    }
    EXPECT_EQ(Text(view->Label2), "Does it bark?");
    EXPECT_EQ(Text(view->Label3), "A dog");
    // "* 03" counts as a reference to position 3 in spite of the blank and the leading zero,
    // though the stored text keeps both.
    EXPECT_EQ(Text(view->Label4), "Position no. 3");
    // This button jumps to the NO position, so it is enabled because the NO answer is a reference.
    EXPECT_TRUE(view->Command3->isEnabled());
}

TEST_F(ViewTest, TooLongEntriesWarnAndAskAgainWithTheSameDefault) {
    FillChain(kb, 2);
    Open();
    // The defaults are the shown forms: the stored question "Q 1" is offered as "Q 1?", while the
    // reference "*2" is offered raw and not as the "Position no." text of the label.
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
        // Tests both sides of the limit: 75 letters are accepted for a question and 76 refused, 60
        // and 61 for an object. The two texts use different letters, so a cut-down version of the
        // refused one could not pass for the accepted one.
        const QString longest(c.longest, QChar('a'));
        const QString tooLong(c.longest + 1, QChar('b'));
        boxes.shown.clear();
        // Three boxes in a row: the entry that is too long, the warning, and the entry asked for
        // again.
        boxes.Type(tooLong).Press(Answer::Ok).Type(longest);
        Click(c.button);
        ASSERT_EQ(boxes.shown.size(), 3u);
        EXPECT_EQ(boxes.shown[1].text, c.warning);
        EXPECT_EQ(boxes.shown[1].title, "Try again");
        EXPECT_EQ(boxes.shown[1].icon, Icon::Warning);
        EXPECT_EQ(boxes.shown[1].buttons, Buttons::Ok);
        EXPECT_EQ(boxes.shown[0].defaultText, c.shownDefault);
        EXPECT_EQ(boxes.shown[2].defaultText, c.shownDefault);
        EXPECT_EQ(*c.field, longest.toStdString());
    }

    // Cancel changes nothing; blanks only are no empty entry and are stored.
    const knowledge::KnowledgeBase before = kb;
    // An empty answer from the script stands for Cancel, which is why it must leave every table as
    // it was.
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
    FillChain(kb, 2);
    Open();
    const knowledge::KnowledgeBase before = kb;
    // The last, empty answer cancels the second prompt; without it the editor would go on asking.
    boxes.Type(QString::fromUtf8("Is it a \u0109at?")).Press(Answer::Ok).Type("");
    Click(view->Command4);
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[1].text,
              "This text holds a character that the list cannot keep.\r\nPlease change it.");
    EXPECT_EQ(boxes.shown[1].title, "Try again");
    EXPECT_TRUE(boxes.shown[2].input);
    EXPECT_EQ(kb, before);
}

// With the real boxes: after a Try again box the player types again where
// the refused entry was typed.
TEST_F(ViewTest, AfterATryAgainBoxTheFocusIsInTheBoxOfTheRefusedEntry) {
    FillChain(kb, 2);
    Open();
    // Takes the scripted boxes out so that real dialogs open, since the script has no focus to
    // look at.
    toolkit::SetBoxService(nullptr);
    QWidget* focusAfter = nullptr;
    QWidget* entryAfter = nullptr;
    using testing_support::WhenModalOpens;
    // Each callback arranges the next one before it does what opens the next box: the entry is
    // accepted, the warning dismissed, the second entry inspected. In the other order, nothing
    // would be waiting to answer the new modal loop.
    WhenModalOpens<QInputDialog>([&](QInputDialog* input) {
        WhenModalOpens<QMessageBox>([&](QMessageBox* box) {
            WhenModalOpens<QInputDialog>([&](QInputDialog* again) {
                entryAfter = again->findChild<QLineEdit*>();
                // Read while the second entry box is open, because rejecting it moves the focus
                // elsewhere.
                focusAfter = QApplication::focusWidget();
                again->reject();
            });
            QTest::keyClick(box, Qt::Key_Return);
        });
        // One letter over the limit of 75, which is what brings up the warning.
        input->setTextValue(QString(76, QChar('b')));
        input->accept();
    });
    Click(view->Command4);
    // Put back before the checks, because a failed ASSERT leaves the test at once and would skip
    // it.
    toolkit::SetBoxService(&boxes);
    ASSERT_NE(entryAfter, nullptr);
    EXPECT_EQ(focusAfter, entryAfter);
    EXPECT_EQ(kb.Questions[1], "Q 1");
}

TEST_F(ViewTest, DeletedInAnyCaseDisablesItsEditButton) {
    FillChain(kb, 2);
    Open();
    const struct {
        QPushButton* button;
        const char* entry;
        bool disabled;
    } cases[] = {
        // Which texts are the mark is the table at IsDeletedInAnyCase; here,
        // that each edit button follows its own text.
        {view->Command4, "deleted", true},
        {view->Command5, "DeLeTeD", true},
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
    // The click before went from position 1 to 2. This one returns to 1, so the checks below see
    // the record shown a second time.
    Click(view->Command8);
    EXPECT_FALSE(view->Command4->isEnabled());
    EXPECT_FALSE(view->Command5->isEnabled());
    EXPECT_FALSE(view->Command6->isEnabled());
}

TEST_F(ViewTest, ClosingRewritesTheFileAndAdvisesARestart) {
    // The blanks around "a cat" are deliberate: loading and saving must carry them through
    // unchanged, so the file can be compared byte for byte.
    const std::string file =
        "Is it alive?\r\n*2\r\na house\r\nDoes it bark\r\na dog\r\n  a cat \r\n";
    WriteFile(temp.path() / "objects.lst", file);
    ASSERT_TRUE(knowledge::LoadKnowledgeBase(kb).ok());
    struct stat before {};
    // Equal contents cannot tell a rewrite from no write at all, so the inode is noted here.
    // Replacing the file with a new one changes it.
    ASSERT_EQ(::stat("objects.lst", &before), 0);

    Open();
    boxes.Press(Answer::Ok);
    Click(view->Command1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QString::fromLatin1(testing_support::kRestartText));
    EXPECT_EQ(boxes.shown[0].title, "Ponderix");
    EXPECT_EQ(boxes.shown[0].icon, Icon::Information);
    EXPECT_EQ(boxes.shown[0].buttons, Buttons::Ok);
    // The closed window is deleted through the event queue, so the pointer turns null only after
    // this call.
    testing_support::DeleteClosedWindows();
    EXPECT_TRUE(view.isNull());
    EXPECT_EQ(ReadFile(temp.path() / "objects.lst"), file);
    struct stat after {};
    ASSERT_EQ(::stat("objects.lst", &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);  // written anew, not left alone

    // The close box saves an edit the same way.
    Open();
    // The first answer is for the edit box of Command5, the second for the restart advice raised
    // by closing.
    boxes.Type("a wolf").Press(Answer::Ok);
    SlideTo(2);
    Click(view->Command5);
    view->close();
    testing_support::DeleteClosedWindows();
    EXPECT_TRUE(view.isNull());
    EXPECT_EQ(ReadFile(temp.path() / "objects.lst"),
              "Is it alive?\r\n*2\r\na house\r\nDoes it bark\r\na wolf\r\n  a cat \r\n");
}

// Fails as the system call does, with -1 and a reason in errno. The reason matters: a test below
// looks for its text in the error box.
int FailMkstemp(char*) {
    errno = EROFS;
    return -1;
}
// With this in place the list can still be written; what fails is the step on its folder
// afterwards.
int FailOpenDirectory(const char*) {
    errno = EACCES;
    return -1;
}

TEST_F(ViewTest, ASaveThatFailsSaysWhyKeepsTheEditsAndStillCloses) {
    FillChain(kb, 2);
    // The file holds the tables as they were before the edit, so the search at the end can show
    // that "a wolf" never got into it.
    WriteFile(temp.path() / "objects.lst", knowledge::SerializeKnowledgeBase(kb));
    knowledge::FileOps ops = knowledge::SystemFileOps();
    ops.mkstemp = FailMkstemp;
    const testing_support::ScopedFileOps faulty(ops);
    Open();
    boxes.Type("a wolf").Press(Answer::Ok);
    Click(view->Command6);
    Click(view->Command1);
    testing_support::DeleteClosedWindows();
    EXPECT_TRUE(view.isNull());
    // The edit box and the error make two. No restart advice is given when nothing was saved.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].icon, Icon::Error);
    EXPECT_NE(boxes.shown[1].text.indexOf("could not be saved"), -1);
    EXPECT_NE(boxes.shown[1].text.indexOf(strerror(EROFS)), -1);
    // The tables keep the edit although the window is gone, so it is lost only to the file, not to
    // the running program.
    EXPECT_EQ(kb.NoAnswers[1], "a wolf");
    EXPECT_EQ(ReadFile(temp.path() / "objects.lst").find("a wolf"), std::string::npos);
}

TEST_F(ViewTest, ASaveNotSureToHaveReachedTheDiskWarnsBeforeTheRestartAdvice) {
    FillChain(kb, 2);
    knowledge::FileOps ops = knowledge::SystemFileOps();
    ops.openDirectory = FailOpenDirectory;
    const testing_support::ScopedFileOps faulty(ops);
    Open();
    // One answer for the warning and one for the advice. The save counts as done, so the advice
    // still follows.
    boxes.Press(Answer::Ok).Press(Answer::Ok);
    Click(view->Command1);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].icon, Icon::Warning);
    EXPECT_NE(boxes.shown[0].text.indexOf("may not have reached the disk"), -1);
    EXPECT_EQ(boxes.shown[1].text, QString::fromLatin1(testing_support::kRestartText));
    EXPECT_EQ(ReadFile(temp.path() / "objects.lst"), knowledge::SerializeKnowledgeBase(kb));
}

TEST_F(ViewTest, ShowRecordEditorIsModalOwnedAndReturnsOnceClosed) {
    FillChain(kb, 3);
    QWidget owner;
    owner.show();
    QPointer<frmView> editor;
    bool modal = false;
    // ShowRecordEditor blocks, so the steps are queued first and run from its own event loop,
    // where the editor is the active modal window.
    QTimer::singleShot(0, [&] {
        editor = qobject_cast<frmView*>(QApplication::activeModalWidget());
        ASSERT_TRUE(editor);
        modal = editor->isModal() && editor->parentWidget() == &owner;
        // Answers the box in which Command9 asks for a position.
        boxes.Type("3");
        Click(editor->Command9);
        // Queued before Command1, because that click closes the editor, saves the list and raises
        // the restart advice. The closing also lets ShowRecordEditor return.
        boxes.Press(Answer::Ok);
        Click(editor->Command1);
    });
    knowledge::ListSeen listSeen;
    ShowRecordEditor(&owner, kb, listSeen);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(editor.isNull());  // discarded once it returned
    // The position box and the restart advice.
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(ReadFile(temp.path() / "objects.lst"), knowledge::SerializeKnowledgeBase(kb));
}

}  // namespace
}  // namespace upkeep
