// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPushButton>

#include "BoardFixture.h"
#include "knowledge/ListFile.h"
#include "tests/support/Modal.h"
#include "upkeep/frmView.h"

namespace play {
namespace {

using toolkit::Answer;

TEST_F(BoardTest, EditorFromF1LeavesTheRowsAndItsEditsShowInLaterSteps) {
    FillTwoRecords(state.kb);
    Open();
    ClickYes(1);
    ASSERT_EQ(Caption(2), "Does it bark?");

    bool opened = false;
    testing_support::WhenModalOpens<upkeep::frmView>([&](upkeep::frmView* view) {
        opened = view->parentWidget() == board;
        boxes.Type("does it purr").Press(Answer::Ok);
        QTest::mouseClick(view->Command7, Qt::LeftButton);
        QTest::mouseClick(view->Command4, Qt::LeftButton);
        QTest::mouseClick(view->Command1, Qt::LeftButton);
    });
    QTest::keyClick(board, Qt::Key_F1);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(boxes.Exhausted());
    EXPECT_EQ(state.kb.Questions[2], "does it purr");

    // The game in progress is not redrawn.
    EXPECT_EQ(Caption(1), "Is it alive?");
    EXPECT_EQ(Caption(2), "Does it bark?");
    EXPECT_TRUE(board->Yes[1]->isChecked());
    EXPECT_EQ(VisibleRows(), 2);
    // Its next step reads the edited tables.
    ClickNo(1);
    ClickYes(1);
    EXPECT_EQ(Caption(2), "Does it purr?");
    EXPECT_EQ(testing_support::ReadFile(temp.path() / "objects.lst"),
              knowledge::SerializeKnowledgeBase(state.kb));
}

// An accessibility action can reach the board's Exit while the editor, which
// the board owns, is open: the board stays until the editor has closed.
TEST_F(BoardTest, ExitWhileTheEditorIsOpenWaitsForTheEditorToClose) {
    FillTwoRecords(state.kb);
    Open();
    bool stayed = false;
    testing_support::WhenModalOpens<upkeep::frmView>([&](upkeep::frmView* view) {
        board->mnuExit->trigger();
        testing_support::Flush();
        stayed = !board.isNull() && board->isVisible() && view->isVisible();
        boxes.Press(Answer::Ok);  // the restart advice
        QTest::mouseClick(view->Command1, Qt::LeftButton);
    });
    QTest::keyClick(board, Qt::Key_F1);
    testing_support::Flush();
    EXPECT_TRUE(stayed);
    ASSERT_FALSE(board.isNull());
    board->mnuExit->trigger();
    testing_support::Flush();
    EXPECT_TRUE(board.isNull());
}

}  // namespace
}  // namespace play
