// Hand-edited or damaged list files through the real start-up: each one
// either loads and plays, or is refused with the line named; none crashes
// the game and none is changed by loading it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "BoardFixture.h"
#include "ScriptedBoxes.h"
#include "TestFiles.h"
#include "play/frmMain2.h"
#include "play/frmStart.h"
#include "toolkit/Encoding.h"
#include "toolkit/Settings.h"

namespace play {
namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;
using toolkit::Answer;

std::string Lines(int count) {
    std::string out;
    for (int i = 1; i <= count; ++i)
        out += "line " + std::to_string(i) + "\r\n";
    return out;
}

std::string OneRecord(const std::string& yesAnswer) {
    return "Is it alive?\r\n" + yesAnswer + "\r\na house\r\n";
}

enum class Expect { Refused, Plays, BadReference, QuestionLimit };

TEST(MalformedList, EachLoadsAndPlaysOrIsRefusedWithItsLine) {
    const struct {
        const char* name;
        std::string bytes;
        Expect expect;
        const char* says;  // for a refusal: the line it names
    } cases[] = {
        {"empty", "", Expect::Refused, "line 1"},
        {"blank lines only", "\r\n\r\n\r\n", Expect::Refused, "line 1"},
        {"cut after one line", OneRecord("a dog") + "Q\r\n", Expect::Refused, "line 4"},
        {"cut after two lines", OneRecord("a dog") + "Q\r\nY\r\n", Expect::Refused, "line 4"},
        {"3000 lines", Lines(3000), Expect::Plays, nullptr},
        {"3003 lines", Lines(3003), Expect::Refused, "line 3001"},
        {"a line of 1 MB", std::string(1 << 20, 'q') + "\r\na\r\nb\r\n", Expect::Plays, nullptr},
        {"NUL bytes", std::string("Is it\0 alive?\r\na dog\r\na house\r\n", 31), Expect::Plays,
         nullptr},
        {"CR without LF", "Is it alive?\ra dog\ra house\r", Expect::Plays, nullptr},
        {"LF only", "Is it alive?\na dog\na house\n", Expect::Plays, nullptr},
        {"*0", OneRecord("*0"), Expect::BadReference, nullptr},
        {"*-3", OneRecord("*-3"), Expect::BadReference, nullptr},
        {"*1001", OneRecord("*1001"), Expect::BadReference, nullptr},
        {"*40000", OneRecord("*40000"), Expect::BadReference, nullptr},
        {"*99999999999", OneRecord("*99999999999"), Expect::BadReference, nullptr},
        {"* alone", OneRecord("*"), Expect::BadReference, nullptr},
        {"*abc", OneRecord("*abc"), Expect::BadReference, nullptr},
        {"* 1 2", OneRecord("* 1 2"), Expect::BadReference, nullptr},
        {"a reference to itself", OneRecord("*1"), Expect::QuestionLimit, nullptr},
        {"a cycle of two records", "One\r\n*2\r\nx\r\nTwo\r\n*1\r\ny\r\n", Expect::QuestionLimit,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempWorkDir temp;
        testing_support::ScriptedBoxes boxes;
        toolkit::SaveSetting("Ponderix", "Settings", "Data", " 5");  // no welcome
        const auto file = temp.path() / "objects.lst";
        WriteFile(file, c.bytes);
        Module1 state;

        boxes.Press(Answer::Ok);  // the refusal, or "Think of an object."
        auto* start = new frmStart(state);
        start->show();
        QTest::mouseClick(start->Command1, Qt::LeftButton);
        testing_support::DeleteClosedWindows();
        ASSERT_EQ(boxes.shown.size(), 1u);

        frmMain2* board = testing_support::OpenWindow<frmMain2>();

        if (c.expect == Expect::Refused) {
            EXPECT_EQ(boxes.shown[0].title, "Critical stop");
            EXPECT_NE(boxes.shown[0].text.indexOf("objects.lst"), -1);
            EXPECT_NE(boxes.shown[0].text.indexOf(c.says), -1) << boxes.shown[0].text.toStdString();
            EXPECT_EQ(board, nullptr);
            EXPECT_FALSE(AnyWindowOpen());
        } else {
            ASSERT_NE(board, nullptr);
            boxes.shown.clear();
            boxes.Press(Answer::Ok);
            // Yes until the game says something: a guess is answered, a limit reported.
            auto current = [&] {
                return toolkit::ToBytes(board->Label1[state.board.CurrentRow]->text());
            };
            for (int n = 0; n < 250 && boxes.shown.empty() && !IsGuessCaption(current()); ++n)
                QTest::keyClick(board, 'y');
            if (c.expect == Expect::Plays) {
                EXPECT_TRUE(boxes.shown.empty());
                EXPECT_EQ(board->Label1[state.board.CurrentRow]->text().left(6), "Is it ");
            } else {
                ASSERT_EQ(boxes.shown.size(), 1u);
                EXPECT_EQ(boxes.shown[0].icon, c.expect == Expect::BadReference
                                                   ? toolkit::Icon::Warning
                                                   : toolkit::Icon::Information);
                EXPECT_EQ(state.board.CurrentRow, 1);  // a new game
                EXPECT_EQ(state.board.PageStart, 1);
            }
            board->close();
            testing_support::DeleteClosedWindows();
        }
        EXPECT_EQ(ReadFile(file), c.bytes) << "loading changed the file";
    }
}

}  // namespace
}  // namespace play
