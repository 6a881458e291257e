// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cerrno>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "knowledge/FileStamp.h"
#include "knowledge/ListFile.h"
#include "knowledge/SafeFile.h"
#include "play/BoardLogic.h"
#include "play/Play.h"
#include "play/frmAdd.h"
#include "play/frmMain2.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Typing.h"
#include "tests/support/Windows.h"
#include "toolkit/Controls.h"

namespace play {
namespace {

using testing_support::Flush;
using testing_support::OpenWindow;
using testing_support::ReadFile;
using testing_support::ShownBox;
using testing_support::WriteFile;
using toolkit::Answer;
using toolkit::Buttons;
using toolkit::Icon;
using Record = std::array<std::string, 3>;

// Twelve records: a chain of yes answers, with the guess "a dog" on the yes
// answer of position 7 and the guess "a car" on the no answer of position 3.
std::vector<Record> TwelveRecords() {
    std::vector<Record> records;
    for (int p = 1; p <= 12; ++p) {
        const std::string n = std::to_string(p);
        records.push_back(
            {"Q " + n, p < 12 ? "*" + std::to_string(p + 1) : "the end", "object " + n});
    }
    // The vector counts from 0 and positions from 1, so index 2 is position 3 and index 6 is
    // position 7.
    records[2][2] = "a car";
    // The guess takes the yes side here, so the way on to position 8 moves to the no side and the
    // rest of the chain stays reachable.
    records[6] = {"Does it bark", "a dog", "*8"};
    return records;
}

// Gives the exact bytes of a list file: question, yes answer and no answer, each ended by CR LF.
// The tests compare the saved file with this, so a change of order or line ending shows up as a
// failure.
std::string Lines(const std::vector<Record>& records) {
    std::string out;
    for (const Record& r : records)
        for (const std::string& line : r)
            out += line + "\r\n";
    return out;
}

// The part of the box's text that does not depend on the entry; the tests add the recommendation
// line to it.
const char* const kChangeEntryStart =
    "The object you entered does not appear to be in the correct form.\r\n"
    "You must enter things in the following form: \"a house\", \"an elephant\", \"a flower\".  "
    "Entering \"house\", \"elephant\", or \"flower\" is not acceptable.\r\n\r\n"
    "However, some things are okay without the word 'a' or 'an' in front of them, for example "
    "words with s on the end, such as \"shoes\", or \"boxes\".  Also, words such as \"coffee\", "
    "\"water\", or \"grass\" are acceptable because they still make sense without the words 'a' "
    "or 'an' in front of them.\r\n\r\n"
    "If the following recommendation makes sense, you should click yes.  Otherwise click no."
    "\r\n\r\n";

// Opens the teaching dialog in one of two ways: TeachAfter plays a real game up to a wrong guess,
// and OpenAfterGuess sets the board's state directly. The test then types into whichever box has
// the focus and queues the answers for message boxes before the action that opens them. Results
// are read from the shared state, the list file and the windows left open.
class TeachTest : public ::testing::Test {
  protected:
    // A failed ASSERT in a helper returns from that helper only, so its callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Restart()); }
    // The twelve records on disk and in a fresh state, as START leaves them:
    // each case of a table starts from here.
    void Restart() {
        // Removes a folder as well as a file, since one test puts a folder where the list belongs.
        std::filesystem::remove_all(list);
        WriteFile(list, Lines(records));
        state = Module1{};
        const knowledge::LoadOutcome loaded = knowledge::LoadKnowledgeBase(state.kb);
        ASSERT_TRUE(loaded.ok());
        // The stamp of the file as loaded goes with the state. Saving compares the file with it,
        // so without this step the state would not match what START leaves.
        state.listSeen = loaded.seen;
    }
    // Runs before the fixture's members are destroyed, so the windows close while the state they
    // work on still exists.
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        Flush();
    }

    static void Activate(QWidget* window) { ASSERT_TRUE(testing_support::Activate(window)); }

    // Plays a game on a fresh board with these answers, then says No to the
    // guess they lead to.
    void TeachAfter(std::initializer_list<bool> answers) {
        // Not deleted here: the board goes away by itself after the wrong guess, so this pointer
        // must not be used once Flush has run.
        auto* board = new frmMain2(state);
        board->show();
        Activate(board);
        // Rows on the board count from 1, and each answer moves on by one row. After yes, yes, no
        // the guess stands in row 4, although it belongs to position 3.
        int r = 1;
        for (bool yes : answers)
            Click(yes ? board->Yes[r++] : board->No[r++]);
        // Stops here if the answers end at another question, where No would go on with the game
        // and not open the dialog.
        ASSERT_TRUE(IsGuessCaption(board->Label1[r]->text().toStdString()));
        Click(board->No[r]);
        Flush();
        ASSERT_EQ(OpenWindow<frmMain2>(), nullptr);
        dialog = OpenWindow<frmAdd>();
        ASSERT_NE(dialog, nullptr);
        Activate(dialog);
    }

    // The dialog as the board leaves it after a wrong guess.
    void OpenAfterGuess(std::int16_t position, std::int16_t branch, const std::string& guessed) {
        // These three fields tell the dialog which answer was wrong: the position, the side (1 for
        // yes, -1 for no) and the guessed object. Position 7, branch 1 and "a dog" are what seven
        // yes answers lead to in a played game.
        state.board.CurrentPosition = position;
        state.board.LastBranch = branch;
        state.board.CurrentAnswer = guessed;
        ShowTeaching(state);
        dialog = OpenWindow<frmAdd>();
        ASSERT_NE(dialog, nullptr);
        Activate(dialog);
    }

    static void Click(QAbstractButton* b) { testing_support::ClickNearLeft(b); }
    // Keys go where a player's would, so text typed after Tab lands in the next box. When no
    // widget has the focus, the dialog itself gets the keys.
    QWidget* Focused() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w : static_cast<QWidget*>(dialog.data());
    }
    void Type(const QString& text) const { QTest::keyClicks(Focused(), text); }
    void Key(Qt::Key key) const { QTest::keyClick(Focused(), key); }

    QString Prompt() const { return dialog->Label2->text(); }

    const std::vector<Record> records = TwelveRecords();
    testing_support::TempWorkDir temp;
    // Built from temp, so it must stay declared after it: members are initialised in the order of
    // declaration.
    const std::filesystem::path list = temp.path() / "objects.lst";
    testing_support::ScriptedBoxes boxes;
    Module1 state;
    // A QPointer turns null when the dialog is deleted, which is how the tests tell a dialog that
    // is gone from one that is still open.
    QPointer<frmAdd> dialog;
};

TEST_F(TeachTest, OpensAsDesignedAndFollowsItsBoxes) {
    ASSERT_NO_FATAL_FAILURE(OpenAfterGuess(7, 1, "a dog"));
    EXPECT_EQ(dialog->windowTitle(), "Add item");
    EXPECT_EQ(dialog->size(), QSize(470, 210));
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(dialog->Label1->text(), "What was the object?");
    EXPECT_EQ(dialog->Label4->text(),
              "Note: type the object in the form 'a ......' or 'an ........', or make it a "
              "plural.  E.G. 'a cow', 'an umbrella', or 'grass'.  Not: 'cow', or 'umbrella'.");
    EXPECT_TRUE(dialog->Label4->font().bold());
    EXPECT_EQ(dialog->Label4->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(dialog->Label2->wordWrap());
    EXPECT_EQ(dialog->Command1->text(), "Add");
    EXPECT_EQ(dialog->Command2->text(), "Exit");
    EXPECT_EQ(dialog->Command1->geometry(), QRect(150, 174, 73, 25));

    // With no object entered yet, the question step is off and Exit is the only button that works.
    EXPECT_EQ(QApplication::focusWidget(), dialog->Text1);
    EXPECT_EQ(Prompt(), "Please type in a question.");
    EXPECT_FALSE(dialog->Label2->isEnabled());
    EXPECT_FALSE(dialog->Text2->isEnabled());
    EXPECT_FALSE(dialog->Command1->isEnabled());
    EXPECT_TRUE(dialog->Command2->isEnabled());

    // The prompt leaves out the leading blanks at once, but the box keeps them until the focus
    // moves on.
    Type("  a cat");
    EXPECT_TRUE(dialog->Label2->isEnabled());
    EXPECT_TRUE(dialog->Text2->isEnabled());
    EXPECT_EQ(Prompt(), "Please type in a question that would distinguish a cat from a dog.");
    EXPECT_FALSE(dialog->Command1->isEnabled());
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog->Text2);
    EXPECT_EQ(dialog->Text1->text(), "a cat");

    Type("Does it purr?");
    EXPECT_TRUE(dialog->Command1->isEnabled());
    // Enter in a box presses nothing: there is no default button.
    Key(Qt::Key_Return);
    EXPECT_TRUE(boxes.shown.empty());

    // Emptying the object box again leaves Add as the question box has it.
    dialog->Text1->setFocus();
    // Typed text and Delete act on the selection, so the whole entry goes in one key press.
    dialog->Text1->selectAll();
    Key(Qt::Key_Delete);
    EXPECT_EQ(Prompt(), "Please type in a question.");
    EXPECT_FALSE(dialog->Label2->isEnabled());
    EXPECT_FALSE(dialog->Text2->isEnabled());
    EXPECT_TRUE(dialog->Command1->isEnabled());
    EXPECT_EQ(dialog->Text2->text(), "Does it purr?");
    Key(Qt::Key_Tab);  // past the disabled question box, nothing to tidy
    EXPECT_EQ(QApplication::focusWidget(), dialog->Command1);
    EXPECT_TRUE(boxes.shown.empty());

    // A question of blanks only is emptied on leaving it, and Add goes off.
    dialog->Text1->setFocus();
    Type("a cat");
    Key(Qt::Key_Tab);
    dialog->Text2->selectAll();
    Type("   ");
    // Add goes by whether the box holds any characters, so three blanks keep it on until leaving
    // the box trims them away.
    EXPECT_TRUE(dialog->Command1->isEnabled());
    Key(Qt::Key_Tab);
    EXPECT_EQ(dialog->Text2->text(), "");
    EXPECT_FALSE(dialog->Command1->isEnabled());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TeachTest, WorkedExampleWithAReferenceWordThenTheNextGameGuessesTheNewObject) {
    // Six yes answers follow the references from position 1 to 7; the seventh, to "Does it bark",
    // brings up the guess "a dog", which is then denied.
    ASSERT_NO_FATAL_FAILURE(TeachAfter({true, true, true, true, true, true, true}));
    EXPECT_EQ(state.board.CurrentPosition, 7);
    EXPECT_EQ(state.board.LastBranch, 1);
    EXPECT_EQ(state.board.CurrentAnswer, "a dog");

    Type("a cat");
    EXPECT_EQ(Prompt(), "Please type in a question that would distinguish a cat from a dog.");
    EXPECT_TRUE(dialog->Text2->isEnabled());
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog->Text2);
    Type("Does it purr?");
    ASSERT_TRUE(dialog->Command1->isEnabled());

    // Read while the Step 2 box is open, because the dialog is deleted once the record is added.
    // It shows that the question mark comes off before the box appears.
    QString boxHeld;
    boxes.whileOpen = [&](const ShownBox&) { boxHeld = dialog->Text2->text(); };
    // Queued before the click, since the click does not return until the box has been answered.
    boxes.Press(Answer::Yes);
    Click(dialog->Command1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Please answer the following question:\r\n\r\nDoes a cat purr?");
    EXPECT_EQ(boxes.shown[0].icon, Icon::Question);
    EXPECT_EQ(boxes.shown[0].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(boxes.shown[0].title, "Add - Step 2");
    EXPECT_EQ(boxHeld, "Does it purr");

    // The wrong guess at position 7 becomes a reference to the new record 13. The answer was Yes,
    // so "a cat" goes on the yes side and "a dog" moves to the no side.
    std::vector<Record> want = records;
    want[6][1] = "*13";
    want.push_back({"Does it purr", "a cat", "a dog"});
    EXPECT_EQ(ReadFile(list), Lines(want));
    EXPECT_EQ(state.kb.PositionCount, 13);

    Flush();
    EXPECT_TRUE(dialog.isNull());
    frmMain2* board = OpenWindow<frmMain2>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Label1[1]->text(), "Q 1?");
    EXPECT_FALSE(board->Frame1[2]->isVisible());

    // The same seven answers now lead to the new question in row 8 instead of the old guess, and a
    // yes there guesses the cat in row 9.
    Activate(board);
    for (int r = 1; r <= 7; ++r)
        Click(board->Yes[r]);
    EXPECT_EQ(board->Label1[8]->text(), "Does it purr?");
    Click(board->Yes[8]);
    // The blank after the question mark is part of the caption.
    EXPECT_EQ(board->Label1[9]->text(), "Is it a cat? ");
}

// A screen reader or voice control sets each box's text past the keyboard:
// a character the list cannot hold is refused in the box itself, so that
// neither the prompt nor the list ever holds anything in its place.
TEST_F(TeachTest, ACharacterTheListCannotHoldIsRefusedInEachBoxAndNeverSaved) {
    ASSERT_NO_FATAL_FAILURE(OpenAfterGuess(7, 1, "a dog"));
    // The whole text is refused, not just the one character: the box stays empty and does not hold
    // "a at".
    testing_support::SetTextFromOutside(dialog->Text1, QString::fromUtf8("a \u0109at"));
    EXPECT_EQ(dialog->Text1->text(), "");
    EXPECT_EQ(Prompt(), "Please type in a question.");
    Type("a cat");
    Key(Qt::Key_Tab);
    testing_support::SetTextFromOutside(dialog->Text2, QString::fromUtf8("Does it \u0109?"));
    EXPECT_EQ(dialog->Text2->text(), "");
    Type("Does it purr");
    // A refused text leaves what the box held before, so the entry and the prompt still say "a
    // cat".
    testing_support::SetTextFromOutside(dialog->Text1, QString::fromUtf8("a cat \U0001F431"));
    EXPECT_EQ(dialog->Text1->text(), "a cat");
    EXPECT_EQ(Prompt(), "Please type in a question that would distinguish a cat from a dog.");
    boxes.Press(Answer::Yes);
    Click(dialog->Command1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Add - Step 2");
    // The list comes out just as if the refused texts had not been tried.
    std::vector<Record> want = records;
    want[6][1] = "*13";
    want.push_back({"Does it purr", "a cat", "a dog"});
    EXPECT_EQ(ReadFile(list), Lines(want));
}

TEST_F(TeachTest, WorkedExampleWithoutAReferenceWord) {
    // The third answer is no, so the guess comes from the no side of position 3 and the branch is
    // -1.
    ASSERT_NO_FATAL_FAILURE(TeachAfter({true, true, false}));
    EXPECT_EQ(state.board.CurrentPosition, 3);
    EXPECT_EQ(state.board.LastBranch, -1);

    Type("bicycle");
    EXPECT_EQ(Prompt(), "Please type in a question that would distinguish bicycle from a car.");
    // Must be queued before Tab, because leaving the box is what opens the recommendation.
    boxes.Press(Answer::Yes);
    Key(Qt::Key_Tab);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              QString(kChangeEntryStart) + "Recommendation: Change \"bicycle\" to \"a bicycle\".");
    EXPECT_EQ(boxes.shown[0].icon, Icon::Warning);
    EXPECT_EQ(boxes.shown[0].buttons, Buttons::YesNo);
    EXPECT_EQ(boxes.shown[0].title, "Change entry");
    // Yes puts the recommended text into the box, the prompt follows it, and the focus still
    // reaches the question box that Tab was heading for.
    EXPECT_EQ(dialog->Text1->text(), "a bicycle");
    EXPECT_EQ(Prompt(), "Please type in a question that would distinguish a bicycle from a car.");
    EXPECT_EQ(QApplication::focusWidget(), dialog->Text2);
    // The box that takes the focus is named by the prompt, so a screen reader
    // says the new prompt as the dialog comes back.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog->Text2)->text(QAccessible::Name),
              dialog->Label2->text());

    Type("Is an engine needed to move?");
    boxes.Press(Answer::No);
    Click(dialog->Command1);
    // The list of shown boxes still holds the recommendation, so Step 2 is the second entry.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text,
              "Is an engine needed to move?\r\n\r\nPlease answer this question for a bicycle.");
    EXPECT_EQ(boxes.shown[1].icon, Icon::Question);
    EXPECT_EQ(boxes.shown[1].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(boxes.shown[1].title, "Add - Step 2");

    // Index 2 with answer 2 is the no side of position 3. The answer in Step 2 was No, so this
    // time the old guess goes on the yes side of record 13 and the new object on the no side.
    std::vector<Record> want = records;
    want[2][2] = "*13";
    want.push_back({"Is an engine needed to move", "a car", "a bicycle"});
    EXPECT_EQ(ReadFile(list), Lines(want));
    Flush();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_NE(OpenWindow<frmMain2>(), nullptr);
}

TEST_F(TeachTest, ClickingAddStraightFromTheObjectBoxTidiesItThenAdds) {
    ASSERT_NO_FATAL_FAILURE(TeachAfter({true, true, false}));
    Type("a bicycle");
    Key(Qt::Key_Tab);
    Type("Is an engine needed to move?");
    dialog->Text1->setFocus();
    // Puts in an entry without an article after the question is already written, so leaving the
    // box for Add has something to tidy.
    dialog->Text1->SetProgramText("bicycle");
    // The recommendation box opens while Add is being pressed and, as a real
    // box does, takes the release; Add goes on once it has closed.
    boxes.Press(Answer::Yes).Press(Answer::No);
    QTest::mousePress(dialog->Command1, Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseRelease(dialog->Label1, Qt::LeftButton, {}, QPoint(6, 6));
    Flush();
    // The dialog may already be deleted here, so it is checked before its button. If it is still
    // there, Add must not be stuck down, since the release went elsewhere.
    EXPECT_FALSE(!dialog.isNull() && dialog->Command1->isDown());
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].title, "Change entry");
    EXPECT_EQ(boxes.shown[1].title, "Add - Step 2");
    EXPECT_EQ(boxes.shown[1].text,
              "Is an engine needed to move?\r\n\r\nPlease answer this question for a bicycle.");
    std::vector<Record> want = records;
    want[2][2] = "*13";
    want.push_back({"Is an engine needed to move", "a car", "a bicycle"});
    EXPECT_EQ(ReadFile(list), Lines(want));
}

TEST_F(TeachTest, LeavingTheObjectBoxTidiesItAndOffersAnArticle) {
    const QString sixty = QString(60, QLatin1Char('x'));
    const QString sixtyVowel = "o" + QString(59, QLatin1Char('x'));
    const QString start = "Please type in a question that would distinguish ";
    const struct {
        QString typed;
        std::optional<Answer> answer;  // none: no box is offered
        QString recommendation;
        QString after;
    } cases[] = {
        {"  A cow  ", std::nullopt, "", "A cow"},
        {"an  old owl", std::nullopt, "", "an  old owl"},
        {"water", Answer::No, "Change \"water\" to \"a water\".", "water"},
        {"   ", Answer::Yes, "Change \"\" to \"a \".", "a "},
        // Typing stops at 60 characters; the recommendation is not cut.
        {sixty + "yz", Answer::Yes, "Change \"" + sixty + "\" to \"a " + sixty + "\".",
         "a " + sixty},
        {sixtyVowel, Answer::Yes, "Change \"" + sixtyVowel + "\" to \"an " + sixtyVowel + "\".",
         "an " + sixtyVowel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ASSERT_NO_FATAL_FAILURE(OpenAfterGuess(7, 1, "a dog"));
        boxes.shown.clear();
        // Starts as true so that the row of blanks, which expects false, can pass only if the box
        // really opened and the value was read.
        bool questionStepWhileOpen = true;
        boxes.whileOpen = [&](const ShownBox&) {
            questionStepWhileOpen = dialog->Label2->isEnabled() && dialog->Text2->isEnabled();
        };
        if (c.answer)
            boxes.Press(*c.answer);
        // For the row of 62 characters the box takes the first 60. Accepting the recommendation
        // then gives 62 again, more than typing allows, and it stays whole.
        Type(c.typed);
        Key(Qt::Key_Tab);
        ASSERT_EQ(boxes.shown.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(boxes.shown[0].text,
                      kChangeEntryStart + QString("Recommendation: ") + c.recommendation);
            // A box of blanks only was emptied before the box: no question step.
            EXPECT_EQ(questionStepWhileOpen, !c.typed.trimmed().isEmpty());
        }
        // Only blanks at the ends are trimmed: "an  old owl" keeps both of its inner ones.
        EXPECT_EQ(dialog->Text1->text(), c.after);
        // The prompt trims once more, so the entry "a " reads "distinguish a from a dog."
        EXPECT_EQ(Prompt(), start + c.after.trimmed() + " from a dog.");
        EXPECT_TRUE(dialog->Text2->isEnabled());
        // Closed before the next row, so that OpenWindow finds the new dialog and not this one.
        dialog->close();
        Flush();
    }
}

TEST_F(TeachTest, CancelChangesNothingButTheQuestionMarkAndAddCanBePressedAgain) {
    ASSERT_NO_FATAL_FAILURE(OpenAfterGuess(7, 1, "a dog"));
    Type("a cat");
    Key(Qt::Key_Tab);
    Type("Does it purr??");
    // Taken after typing, so the comparison covers just what pressing Add does.
    const knowledge::KnowledgeBase before = state.kb;

    boxes.Press(Answer::Cancel);
    Click(dialog->Command1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Please answer the following question:\r\n\r\nDoes a cat purr?");
    // One press of Add takes off one question mark. Cancel does not put it back.
    EXPECT_EQ(dialog->Text2->text(), "Does it purr?");
    EXPECT_EQ(state.kb, before);
    EXPECT_EQ(ReadFile(list), Lines(records));
    Flush();
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->Command1->isEnabled());
    EXPECT_EQ(OpenWindow<frmMain2>(), nullptr);

    boxes.Press(Answer::Yes);
    Click(dialog->Command1);
    ASSERT_EQ(boxes.shown.size(), 2u);
    // The second press takes off the remaining mark, yet the box reads the same, because a mark is
    // added for showing only where none is left.
    EXPECT_EQ(boxes.shown[1].text, "Please answer the following question:\r\n\r\nDoes a cat purr?");
    EXPECT_EQ(state.kb.Questions[13], "Does it purr");
    EXPECT_EQ(state.kb.YesAnswers[13], "a cat");
}

TEST_F(TeachTest, QuestionOfDoubleOrLoneQuestionMark) {
    const struct {
        QString typed;
        QString shown;
        bool addDuringBox;
        std::string stored;
    } cases[] = {
        {"Can you eat that??", "Can you eat that?\r\n\r\nPlease answer this question for a cat.",
         true, "Can you eat that?"},
        {"?", "?\r\n\r\nPlease answer this question for a cat.", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ASSERT_NO_FATAL_FAILURE(Restart());
        ASSERT_NO_FATAL_FAILURE(OpenAfterGuess(2, -1, "object 2"));
        Type("a cat");
        Key(Qt::Key_Tab);
        Type(c.typed);
        // Starts as the opposite of what is expected, so the check fails if the box did not open.
        bool addEnabled = !c.addDuringBox;
        boxes.whileOpen = [&](const ShownBox&) { addEnabled = dialog->Command1->isEnabled(); };
        boxes.shown.clear();
        boxes.Press(Answer::No);
        Click(dialog->Command1);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, c.shown);
        EXPECT_EQ(addEnabled, c.addDuringBox);
        EXPECT_EQ(state.kb.PositionCount, 13);
        EXPECT_EQ(state.kb.NoAnswers[2], "*13");
        EXPECT_EQ(state.kb.Questions[13], c.stored);
        // The denied guess was on the no side of position 2. Answering No puts the cat on the no
        // side of record 13 and "object 2" on its yes side.
        EXPECT_EQ(state.kb.YesAnswers[13], "object 2");
        EXPECT_EQ(state.kb.NoAnswers[13], "a cat");
        Flush();
        EXPECT_TRUE(dialog.isNull());
        OpenWindow<frmMain2>()->close();
        Flush();
    }
}

TEST_F(TeachTest, AddRefusesWithFullTablesOrAnObjectThatIsAReference) {
    const struct {
        const char* name;
        bool full;
        QString object;
        bool articleOffered;
        ShownBox box;
        bool backToObject;  // the refused object's box has the focus again
    } cases[] = {
        {"full",
         true,
         "a cat",
         false,
         {false,
          "The list is full: it holds 1000 records, the most it can hold.\r\nNothing was added.",
          "Ponderix",
          Icon::Information,
          Buttons::Ok,
          {}},
         false},
        {"reference",
         false,
         "*5",
         true,
         {false,
          "An object cannot begin with \"*\": the list would take it for a reference to a "
          "position.\r\nPlease change the object.",
          "Try again",
          Icon::Warning,
          Buttons::Ok,
          {}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        // The count alone makes the tables full. It is set before the copy below is taken, so that
        // copy holds it too.
        if (c.full)
            state.kb.PositionCount = knowledge::kMaxPositions;
        const knowledge::KnowledgeBase before = state.kb;
        ASSERT_NO_FATAL_FAILURE(OpenAfterGuess(7, 1, "a dog"));
        boxes.shown.clear();
        // "*5" is not in the accepted form, so leaving the box first offers an article. No keeps
        // the star at the front, which is what Add has to refuse.
        if (c.articleOffered)
            boxes.Press(Answer::No);
        Type(c.object);
        Key(Qt::Key_Tab);
        Type("Does it purr?");
        boxes.Press(Answer::Ok);
        Click(dialog->Command1);
        // The count also shows that Step 2 was not reached: the refusal comes before that question
        // is asked.
        ASSERT_EQ(boxes.shown.size(), c.articleOffered ? 2u : 1u);
        const ShownBox& box = boxes.shown.back();
        EXPECT_EQ(box.text, c.box.text);
        EXPECT_EQ(box.title, c.box.title);
        EXPECT_EQ(box.icon, c.box.icon);
        EXPECT_EQ(box.buttons, c.box.buttons);
        EXPECT_EQ(state.kb, before);
        EXPECT_EQ(ReadFile(list), Lines(records));
        EXPECT_EQ(dialog->Text2->text(), "Does it purr?");
        if (c.backToObject) {
            EXPECT_EQ(QApplication::focusWidget(), dialog->Text1);
            // The whole entry is selected, so typing replaces it.
            EXPECT_EQ(dialog->Text1->selectedText(), dialog->Text1->text());
        }
        Flush();
        ASSERT_FALSE(dialog.isNull());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(OpenWindow<frmMain2>(), nullptr);
        dialog->close();
        Flush();
    }
}

// Fails the way a system call does, with -1 and the reason in errno. The list itself can still be
// written; what fails is opening its folder, which is needed to flush the new directory entry to
// disk.
int FailToOpenDirectory(const char*) {
    errno = EIO;
    return -1;
}

TEST_F(TeachTest, AListThatCannotBeSavedIsReportedAndTheGameGoesOn) {
    // Starts from the system's own operations and changes just one, so the rest of the save is
    // real.
    knowledge::FileOps unflushed = knowledge::SystemFileOps();
    unflushed.openDirectory = &FailToOpenDirectory;
    const struct {
        const char* name;
        bool folderInTheWay;
        Icon icon;
        QString start;
        QString end;
    } cases[] = {
        {"cannot replace", true, Icon::Error, "The list could not be saved to objects.lst.\r\n",
         "\r\n\r\nWhat you taught stays in use until the program ends."},
        {"not flushed", false, Icon::Warning,
         "The list was saved, but it may not have reached the disk.\r\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        // Optional because only one row needs the failing operation. Resetting it right after the
        // click brings the normal ones back before the file is read.
        std::optional<testing_support::ScopedFileOps> faulty;
        if (c.folderInTheWay) {
            // A file cannot be renamed over a folder, so the replace fails. The file inside lets
            // the test check that the folder was left as it was.
            std::filesystem::remove(list);
            std::filesystem::create_directory(list);
            WriteFile(list / "keep", "x");
            // Under test is the failed replace, not the question a changed file asks.
            state.listSeen.reset();
        } else {
            faulty.emplace(unflushed);
        }
        ASSERT_NO_FATAL_FAILURE(OpenAfterGuess(7, 1, "a dog"));
        Type("a cat");
        Key(Qt::Key_Tab);
        Type("Does it purr");
        boxes.shown.clear();
        // Yes answers Step 2, and OK closes the report of the failed save.
        boxes.Press(Answer::Yes).Press(Answer::Ok);
        Click(dialog->Command1);
        faulty.reset();
        ASSERT_EQ(boxes.shown.size(), 2u);
        const ShownBox& box = boxes.shown[1];
        EXPECT_EQ(box.icon, c.icon);
        EXPECT_EQ(box.buttons, Buttons::Ok);
        EXPECT_EQ(box.title, "Ponderix");
        EXPECT_TRUE(box.text.startsWith(c.start)) << box.text.toStdString();
        EXPECT_TRUE(box.text.endsWith(c.end)) << box.text.toStdString();
        // There must be text between the fixed start and end, the reason for the failure, whose
        // wording is left open.
        EXPECT_GT(box.text.size(), c.start.size() + c.end.size());
        // The new record stays in use.
        EXPECT_EQ(state.kb.PositionCount, 13);
        // The change is made in memory even when the file could not be replaced, so the next game
        // can use it.
        EXPECT_EQ(state.kb.YesAnswers[7], "*13");
        if (c.folderInTheWay) {
            EXPECT_TRUE(std::filesystem::is_directory(list));
            EXPECT_EQ(ReadFile(list / "keep"), "x");
        } else {
            EXPECT_EQ(state.kb.Questions[13], "Does it purr");
            EXPECT_NE(ReadFile(list).find("Does it purr\r\na cat\r\na dog\r\n"), std::string::npos);
        }
        Flush();
        EXPECT_TRUE(dialog.isNull());
        frmMain2* board = OpenWindow<frmMain2>();
        ASSERT_NE(board, nullptr);
        board->close();
        Flush();
        if (c.folderInTheWay)
            std::filesystem::remove_all(list);
    }
}

TEST_F(TeachTest, ExitEscOrTheCloseBoxEndTheProgramWithoutTeaching) {
    // No Restart between the ways: none of them may change the state or the list, and a change
    // made by one would show in the checks that follow.
    for (const char* way : {"Exit", "Enter on Exit", "Esc", "close box"}) {
        SCOPED_TRACE(way);
        ASSERT_NO_FATAL_FAILURE(OpenAfterGuess(7, 1, "a dog"));
        Type("a cat");
        Key(Qt::Key_Tab);
        Type("Does it purr?");
        const std::string w = way;
        if (w == "Exit")
            Click(dialog->Command2);
        else if (w == "Enter on Exit") {
            // Enter presses a button only when that button has the focus; in the text boxes it
            // presses nothing.
            dialog->Command2->setFocus();
            Key(Qt::Key_Return);
        } else if (w == "Esc")
            Key(Qt::Key_Escape);
        else
            dialog->close();
        Flush();
        EXPECT_TRUE(dialog.isNull());
        EXPECT_FALSE(AnyWindowOpen());
        EXPECT_EQ(state.kb.PositionCount, 12);
        EXPECT_EQ(ReadFile(list), Lines(records));
    }
    // Leaving does not ask for confirmation, and the finished question does not bring up Step 2.
    EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace play
