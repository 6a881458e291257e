// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <functional>

#include "BoardFixture.h"
#include "knowledge/TextHelpers.h"
#include "play/BoardLogic.h"
#include "play/frmAdd.h"
#include "toolkit/Controls.h"
#include "toolkit/Encoding.h"

namespace play {
namespace {

using toolkit::Answer;

TEST_F(BoardTest, WorkedExampleStepByStep) {
    FillTwoRecords(state.kb);
    Open();
    const BoardState& s = state.board;
    EXPECT_EQ(Caption(1), "Is it alive?");
    EXPECT_TRUE(Bold(1));
    EXPECT_EQ(VisibleRows(), 1);
    EXPECT_EQ(s.PageStart, 1);
    EXPECT_EQ(s.CurrentRow, 1);
    EXPECT_EQ(s.CurrentPosition, 1);

    ClickYes(1);
    EXPECT_EQ(s.AnsweredYes[1], kTrue);
    EXPECT_EQ(s.CurrentRow, 2);
    EXPECT_EQ(s.CurrentPosition, 2);
    EXPECT_EQ(s.CurrentAnswer, "*2");
    EXPECT_EQ(s.LastBranch, 1);
    EXPECT_EQ(Caption(2), "Does it bark?");
    EXPECT_TRUE(Bold(2));
    EXPECT_FALSE(Bold(1));
    EXPECT_EQ(VisibleRows(), 2);

    Key('N');
    EXPECT_TRUE(board->No[2]->isChecked());
    EXPECT_EQ(s.AnsweredYes[2], kFalse);
    EXPECT_EQ(s.CurrentRow, 3);
    EXPECT_EQ(s.CurrentPosition, 2);
    EXPECT_EQ(s.CurrentAnswer, "a cat");
    EXPECT_EQ(s.LastBranch, -1);
    EXPECT_EQ(Caption(3), "Is it a cat? ");
    EXPECT_TRUE(Bold(3));

    // Changing the first answer while the guess shows.
    ClickNo(1);
    EXPECT_EQ(s.AnsweredYes[1], kFalse);
    EXPECT_EQ(s.CurrentRow, 2);
    EXPECT_EQ(s.CurrentAnswer, "a house");
    EXPECT_EQ(s.LastBranch, -1);
    EXPECT_EQ(Caption(2), "Is it a house? ");
    EXPECT_TRUE(Bold(2));
    EXPECT_FALSE(board->Yes[2]->isChecked());
    EXPECT_FALSE(board->No[2]->isChecked());
    EXPECT_FALSE(Visible(3));

    // A right guess: the box, then a new game on the same board.
    boxes.Press(Answer::Ok);
    ClickYes(2);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "I already know that object.\r\nWhy not try another one.");
    EXPECT_EQ(boxes.shown[0].title, "Narf");
    EXPECT_EQ(boxes.shown[0].icon, toolkit::Icon::Warning);
    EXPECT_EQ(boxes.shown[0].buttons, toolkit::Buttons::Ok);
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(VisibleRows(), 1);
    EXPECT_EQ(Caption(1), "Is it alive?");
    EXPECT_TRUE(Bold(1));
    EXPECT_FALSE(board->Yes[1]->isChecked() || board->No[1]->isChecked());
    EXPECT_EQ(s.CurrentRow, 1);
}

// Every question within its limit shows whole on its row, bold or not: a
// long one in a smaller font, and one of wide letters, which no readable
// size fits, elided in the middle with its "?" kept and the whole question
// in its tooltip and read out whole.
TEST_F(BoardTest, AQuestionOfAnyLengthShowsWholeOnItsRow) {
    // Shown in sentence case: one capital, then the widest small letter.
    const std::string wide = std::string(73, 'M');  // with its "?": 74 characters
    const struct {
        std::string question;
        bool smaller;  // in a smaller font
        bool elided;
    } cases[] = {
        {"Does it bark", false, false},
        {"Is it something that you would usually find in the kitchen or the bathroom", false,
         false},
        {std::string(48, 'M'), true, false},
        {wide, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        FillChain(state.kb, 2);
        state.kb.Questions[1] = state.kb.Questions[2] = c.question;
        Open();
        ClickYes(1);  // row 1 plain, row 2 bold
        const QString caption = toolkit::FromBytes(knowledge::QuestionCaption(c.question));
        for (int r : {1, 2}) {
            SCOPED_TRACE(r);
            auto* label = static_cast<toolkit::FittingLabel*>(board->Label1[r]);
            const toolkit::FittingLabel::Fit fit = label->CurrentFit();
            EXPECT_EQ(label->text(), caption);
            EXPECT_EQ(fit.font.bold(), r == 2);
            EXPECT_GE(fit.font.pointSizeF(), toolkit::FittingLabel::kSmallestPoints);
            EXPECT_EQ(fit.font.pointSizeF() < label->font().pointSizeF(), c.smaller);
            EXPECT_LE(QFontMetrics(fit.font).horizontalAdvance(fit.shown),
                      label->contentsRect().width());
            EXPECT_TRUE(fit.shown.endsWith("?"));
            EXPECT_EQ(fit.elided, c.elided);
            EXPECT_EQ(fit.shown == caption, !c.elided);
            EXPECT_EQ(board->Yes[r]->accessibleName(), "Yes: " + caption);
            QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(label, &hover);
            EXPECT_EQ(QToolTip::text(), c.elided ? caption : QString());
            QToolTip::hideText();
        }
        board->close();
        testing_support::Flush();
    }
}

TEST_F(BoardTest, KeysAnswerTheCurrentRowInEitherCase) {
    const struct {
        char key;
        bool answered;
        bool yes;
    } cases[] = {{'y', true, true},
                 {'Y', true, true},
                 {'n', true, false},
                 {'N', true, false},
                 {'x', false, false}};
    FillTwoRecords(state.kb);
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        board->ResetBoard();
        Key(c.key);
        EXPECT_EQ(board->Yes[1]->isChecked(), c.answered && c.yes);
        EXPECT_EQ(board->No[1]->isChecked(), c.answered && !c.yes);
        EXPECT_EQ(state.board.CurrentRow, c.answered ? 2 : 1);
    }
}

TEST_F(BoardTest, PageTurnsAfterRow22AndPageTwoReplaysPageOne) {
    FillChain(state.kb, 30);
    Open();
    for (int r = 1; r <= 21; ++r)
        ClickYes(r);
    EXPECT_EQ(Caption(22), "Q 22?");
    ClickYes(22);
    EXPECT_EQ(state.board.PageStart, 23);
    EXPECT_EQ(state.board.CurrentRow, 1);
    EXPECT_EQ(Caption(1), "Q 23?");
    EXPECT_TRUE(Bold(1));
    EXPECT_EQ(VisibleRows(), 1);
    EXPECT_FALSE(board->Yes[1]->isChecked());

    Key('y');
    EXPECT_EQ(state.board.CurrentPosition, 24);
    EXPECT_EQ(Caption(2), "Q 24?");
    // No on question 23 replays the 22 answers of page one to reach 23 again.
    ClickNo(1);
    EXPECT_EQ(state.board.CurrentPosition, 23);
    EXPECT_EQ(Caption(2), "Is it object 23? ");
}

TEST_F(BoardTest, GuessOnRow22IsAGuessAndAnAnswerThereMayLeadToAGuessOnPageTwo) {
    FillChain(state.kb, 21);  // question 21's yes answer is "the end"
    Open();
    for (int r = 1; r <= 21; ++r)
        ClickYes(r);
    EXPECT_EQ(Caption(22), "Is it the end? ");
    boxes.Press(Answer::Ok);
    ClickYes(22);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(state.board.PageStart, 1);
    EXPECT_EQ(Caption(1), "Q 1?");

    FillChain(state.kb, 22);
    board->ResetBoard();
    for (int r = 1; r <= 21; ++r)
        ClickYes(r);
    ClickNo(22);  // question 22, answered no: its object shows on page two
    EXPECT_EQ(state.board.PageStart, 23);
    EXPECT_EQ(Caption(1), "Is it object 22? ");
    EXPECT_EQ(VisibleRows(), 1);
}

TEST_F(BoardTest, ChangingAnEarlierAnswerClearsAndHidesTheRowsBelow) {
    FillChain(state.kb, 10);
    Open();
    for (int r = 1; r <= 5; ++r)
        ClickYes(r);
    EXPECT_EQ(VisibleRows(), 6);
    ClickNo(2);
    EXPECT_EQ(VisibleRows(), 3);
    EXPECT_EQ(Caption(3), "Is it object 2? ");
    EXPECT_FALSE(board->Yes[3]->isChecked() || board->No[3]->isChecked());
    EXPECT_TRUE(board->Yes[1]->isChecked());
    EXPECT_TRUE(Bold(3));
    EXPECT_FALSE(Bold(2));

    // A click on the answer already selected in an earlier row does nothing.
    ClickNo(2);
    ClickYes(1);
    EXPECT_EQ(VisibleRows(), 3);
    EXPECT_EQ(state.board.CurrentRow, 3);
}

// The keyboard focus, and so a screen reader, follows the row that awaits an
// answer: its Yes answer, named by the question, whatever brought it there.
TEST_F(BoardTest, FocusGoesToTheYesAnswerOfTheRowThatAwaitsAnAnswer) {
    FillChain(state.kb, 30);
    Open();
    const struct {
        const char* step;
        std::function<void()> act;
        int row;
        const char* name;
    } steps[] = {
        {"opened", [] {}, 1, "Yes: Q 1?"},
        {"key Y", [this] { Key('y'); }, 2, "Yes: Q 2?"},
        {"a click", [this] { ClickYes(2); }, 3, "Yes: Q 3?"},
        {"a guess", [this] { Key('n'); }, 4, "Yes: Is it object 3? "},
        {"an earlier answer changed", [this] { ClickNo(1); }, 2, "Yes: Is it object 1? "},
        {"a right guess",
         [this] {
             boxes.Press(Answer::Ok);
             Key('y');
         },
         1, "Yes: Q 1?"},
        {"a page turned",
         [this] {
             for (int r = 1; r <= 22; ++r)
                 Key('y');
         },
         1, "Yes: Q 23?"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        EXPECT_EQ(state.board.CurrentRow, step.row);
        EXPECT_EQ(QApplication::focusWidget(), board->Yes[step.row]);
        EXPECT_EQ(board->Yes[step.row]->accessibleName(), step.name);
    }
}

// On a focused answer Space selects it, as a click would; Left and Right go
// between a row's Yes and No, and select only in a row already answered
// (changing that answer); Up and Down stay put.
TEST_F(BoardTest, SpaceAndArrowKeysOnAFocusedAnswer) {
    FillTwoRecords(state.kb);
    Open();
    auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    press(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), board->No[1]);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
        press(key);
        EXPECT_EQ(QApplication::focusWidget(), board->No[1]);
    }
    press(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), board->Yes[1]);
    EXPECT_EQ(state.board.CurrentRow, 1);
    EXPECT_FALSE(board->Yes[1]->isChecked() || board->No[1]->isChecked());

    press(Qt::Key_Space);
    EXPECT_TRUE(board->Yes[1]->isChecked());
    EXPECT_EQ(Caption(2), "Does it bark?");
    EXPECT_EQ(QApplication::focusWidget(), board->Yes[2]);

    // Back on the answered row, an arrow moves the answer with the focus.
    board->Yes[1]->setFocus();
    press(Qt::Key_Right);
    EXPECT_TRUE(board->No[1]->isChecked());
    EXPECT_EQ(Caption(2), "Is it a house? ");
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), board->Yes[2]);
}

// Nothing is asked for that could not be kept: on a full list the wrong
// guess says so at once and a new game starts.
TEST_F(BoardTest, AWrongGuessOnAFullListSaysSoAndStartsANewGame) {
    FillChain(state.kb, 1000);
    Open();
    ClickNo(1);
    const int guess = 2;
    ASSERT_EQ(Caption(guess), "Is it object 1? ");
    boxes.Press(Answer::Ok);
    ClickNo(guess);
    testing_support::Flush();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              "The list is full: it holds 1000 records, the most it can "
              "hold.\r\nNothing more can be learned, so a new game starts.");
    EXPECT_EQ(testing_support::OpenWindow<frmAdd>(), nullptr);
    ASSERT_FALSE(board.isNull());
    EXPECT_EQ(state.board.CurrentRow, 1);
    EXPECT_EQ(VisibleRows(), 1);
}

TEST_F(BoardTest, EditorWithOneRecordSaysStop) {
    state.kb.PositionCount = 1;
    state.kb.Questions[1] = "is it alive";
    state.kb.YesAnswers[1] = "a dog";
    state.kb.NoAnswers[1] = "a house";
    Open();
    EXPECT_EQ(Caption(1), "Is it alive?");
    boxes.Press(Answer::Ok);
    QTest::keyClick(board, Qt::Key_F1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              "You may only do this option once you have more than one question.");
    EXPECT_EQ(boxes.shown[0].title, "Stop");
    EXPECT_EQ(boxes.shown[0].icon, toolkit::Icon::Error);
}

TEST_F(BoardTest, ExitAndTheCloseBoxEndTheProgram) {
    FillTwoRecords(state.kb);
    for (bool viaMenu : {true, false}) {
        SCOPED_TRACE(viaMenu ? "Exit" : "close box");
        Open();
        if (viaMenu)
            board->mnuExit->trigger();
        else
            board->close();
        testing_support::DeleteClosedWindows();
        EXPECT_TRUE(board.isNull());
        EXPECT_FALSE(AnyWindowOpen());
    }
}

TEST_F(BoardTest, AGameStopsAtTwoHundredQuestions) {
    // Two records that refer to each other: the path never reaches an object.
    state.kb.PositionCount = 2;
    state.kb.Questions[1] = "One";
    state.kb.YesAnswers[1] = "*2";
    state.kb.NoAnswers[1] = "*2";
    state.kb.Questions[2] = "Two";
    state.kb.YesAnswers[2] = "*1";
    state.kb.NoAnswers[2] = "*1";
    Open();
    boxes.Press(Answer::Ok);
    for (int n = 1; n <= 200 && boxes.shown.empty(); ++n)
        Key('y');
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, toolkit::Icon::Information);
    EXPECT_NE(boxes.shown[0].text.indexOf("200"), -1);
    EXPECT_EQ(state.board.PageStart, 1);
    EXPECT_EQ(Caption(1), "One?");
}

// Which references lead nowhere is ReferencedRecord's table; here, a number
// past the list and no number at all.
TEST_F(BoardTest, ReferenceToNoPositionWarnsAndStartsANewGame) {
    for (const char* reference : {"*3", "*abc"}) {
        SCOPED_TRACE(reference);
        FillTwoRecords(state.kb);
        state.kb.NoAnswers[2] = reference;
        if (!board)
            Open();
        board->ResetBoard();
        boxes.Press(Answer::Ok);
        ClickYes(1);
        ClickNo(2);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].icon, toolkit::Icon::Warning);
        EXPECT_NE(boxes.shown[0].text.indexOf("editor"), -1);
        EXPECT_EQ(VisibleRows(), 1);
        EXPECT_EQ(state.board.CurrentRow, 1);
        boxes.shown.clear();
    }
}

TEST(BoardLogic, GuessRowsAreToldByTheirLastTwoCharacters) {
    EXPECT_TRUE(IsGuessCaption(GuessCaption("A Cat")));
    EXPECT_EQ(GuessCaption("A Cat"), "Is it A Cat? ");
    EXPECT_FALSE(IsGuessCaption("Is it red?"));
    EXPECT_FALSE(IsGuessCaption("?"));
}

// The guess row reads as the language asks, and is still told from a question.
TEST(BoardLogic, GuessRowsFollowTheLanguage) {
    const testing_support::ScopedLanguageRules german(testing_support::RulesWithoutArticles());
    EXPECT_EQ(GuessCaption("eine Katze"), "Ist es eine Katze? ");
    EXPECT_TRUE(IsGuessCaption(GuessCaption("eine Katze")));
    EXPECT_FALSE(IsGuessCaption("Ist es rot?"));
}

}  // namespace
}  // namespace play
