// SPDX-License-Identifier: GPL-3.0-or-later
// The list on disk as the game meets it in a real session: started by
// START, changed by another program behind its back, and taking texts
// pasted with line breaks into every kind of box that can reach it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "knowledge/ListFile.h"
#include "knowledge/Messages.h"
#include "play/frmAdd.h"
#include "play/frmMain2.h"
#include "play/frmStart.h"
#include "tests/support/Modal.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Typing.h"
#include "tests/support/Windows.h"
#include "toolkit/Controls.h"
#include "toolkit/Encoding.h"
#include "toolkit/SaveReport.h"
#include "toolkit/Settings.h"
#include "toolkit/Translation.h"
#include "upkeep/frmDel.h"
#include "upkeep/frmView.h"

namespace play {
namespace {

using testing_support::Flush;
using testing_support::OpenWindow;
using testing_support::ReadFile;
using testing_support::ShownBox;
using testing_support::WhenModalOpens;
using testing_support::WriteFile;
using toolkit::Answer;

const std::string& kTwoRecords = testing_support::kTwoRecordList;
// What another program made of the list while the game ran.
const std::string kOtherProgram = kTwoRecords + "Does it fly\r\na bird\r\na fish\r\n";

// Message boxes from the script; input boxes are Qt's own, so that what is
// pasted into them meets their rules.
class RealInputBoxes : public testing_support::ScriptedBoxes {
  public:
    QString Input(QWidget* parent, const QString& prompt, const QString& title,
                  const QString& defaultText) override {
        shown.push_back(
            {true, prompt, title, toolkit::Icon::Question, toolkit::Buttons::Ok, defaultText});
        return toolkit::QtBoxService().Input(parent, prompt, title, defaultText);
    }
};

void Paste(QWidget* box, const char* text) {
    box->setFocus();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

class ChangedListTest : public ::testing::Test {
  protected:
    void TearDown() override { testing_support::CloseAllWindows(); }

    // START on the two-record list, as the game begins.
    void Start() {
        WriteFile(List(), kTwoRecords);
        toolkit::SaveSetting("Ponderix", "Settings", "Data", " 4");
        boxes.Press(Answer::Ok);  // "Think of an object."
        auto* start = new frmStart(state);
        start->show();
        QTest::mouseClick(start->Command1, Qt::LeftButton);
        Flush();
        board = OpenWindow<frmMain2>();
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(testing_support::Activate(board));
    }

    // From the board to the teaching dialog: yes, no, and no to "a cat".
    frmAdd* WrongGuess() {
        for (QRadioButton* b : {board->Yes[1], board->No[2], board->No[3]})
            testing_support::ClickNearLeft(b);
        Flush();
        frmAdd* dialog = OpenWindow<frmAdd>();
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            EXPECT_TRUE(testing_support::Activate(dialog));
        }
        return dialog;
    }
    void Teach(frmAdd* dialog, const char* object, const char* question) {
        QTest::keyClicks(dialog->Text1, object);
        QTest::keyClick(dialog->Text1, Qt::Key_Tab);
        QTest::keyClicks(dialog->Text2, question);
        testing_support::ClickNearLeft(dialog->Command1);
        Flush();
    }
    void CloseEditor() {
        WhenModalOpens<upkeep::frmView>(
            [](upkeep::frmView* view) { QTest::mouseClick(view->Command1, Qt::LeftButton); });
        board->mnuEdit->trigger();
        Flush();
    }
    void Reset() {
        WhenModalOpens<upkeep::frmDel>([](upkeep::frmDel* reset) {
            reset->Text4->selectAll();
            QTest::keyClicks(reset->Text4, "I am sure");
            QTest::mouseClick(reset->Command1, Qt::LeftButton);
        });
        board->mnuDel->trigger();
        Flush();
    }

    enum class Save { Teach, EditorClose, Reset };
    // Saves the list the given way, each box after the teaching dialog's
    // Step 2 answered from answers in turn; gives what that save writes.
    std::string SaveBy(Save save, const std::vector<Answer>& answers) {
        frmAdd* dialog = save == Save::Teach ? WrongGuess() : nullptr;
        if (save == Save::Teach) {
            if (!dialog)
                return {};
            boxes.Press(Answer::Yes);  // Step 2
        }
        for (const Answer answer : answers)
            boxes.Press(answer);
        switch (save) {
            case Save::Teach:
                Teach(dialog, "a cow", "Does it moo");
                // The game goes on with what it learned, saved or not.
                EXPECT_EQ(state.kb.PositionCount, 3);
                board = OpenWindow<frmMain2>();
                EXPECT_NE(board, nullptr);
                return knowledge::SerializeKnowledgeBase(state.kb);
            case Save::EditorClose:
                CloseEditor();
                return kTwoRecords;
            case Save::Reset:
                Reset();
                EXPECT_EQ(OpenWindow<upkeep::frmDel>(), nullptr);
                return testing_support::kOneRecordList;
        }
        return {};
    }

    // The list in the working directory, which each case makes afresh.
    static std::filesystem::path List() { return std::filesystem::current_path() / "objects.lst"; }

    testing_support::TempWorkDir temp;
    RealInputBoxes boxes;
    Module1 state;
    QPointer<frmMain2> board;
};

bool IsChangedBox(const ShownBox& box) {
    return box.text == toolkit::Tr(knowledge::ChangedOnDiskText());
}

// The reset writes the file only: the game in progress goes on with its
// tables, and the board asks on from them.
TEST_F(ChangedListTest, TheResetLeavesTheGameInProgressOnItsTables) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const knowledge::KnowledgeBase before = state.kb;
    boxes.Press(Answer::Ok);  // the restart advice
    Reset();
    EXPECT_TRUE(boxes.Exhausted());
    EXPECT_EQ(ReadFile(List()), testing_support::kOneRecordList);
    EXPECT_EQ(state.kb, before);
    ASSERT_TRUE(testing_support::Activate(board));
    testing_support::ClickNearLeft(board->Yes[1]);
    EXPECT_EQ(board->Label1[2]->text(), "Does it bark?");
}

TEST_F(ChangedListTest, EverySaveAsksBeforeReplacingAListAnotherProgramChanged) {
    const struct {
        const char* name;
        Save save;
        Answer answer;
    } cases[] = {
        {"teach, replace", Save::Teach, Answer::Yes},
        {"teach, keep", Save::Teach, Answer::No},
        {"editor, replace", Save::EditorClose, Answer::Yes},
        {"editor, keep", Save::EditorClose, Answer::No},
        {"reset, replace", Save::Reset, Answer::Yes},
        {"reset, keep", Save::Reset, Answer::No},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempWorkDir fresh;
        state = Module1{};
        boxes.shown.clear();
        ASSERT_NO_FATAL_FAILURE(Start());
        WriteFile(List(), kOtherProgram);
        // Nothing may be written before the answer.
        std::string onDiskWhileAsked;
        boxes.whileOpen = [&](const ShownBox& box) {
            if (IsChangedBox(box))
                onDiskWhileAsked = ReadFile(List());
        };
        const bool replace = c.answer == Answer::Yes;
        boxes.shown.clear();
        std::vector<Answer> answers = {c.answer};
        if (c.save != Save::Teach)
            answers.push_back(Answer::Ok);  // the restart advice, saved or kept
        const std::string replacedBy = SaveBy(c.save, answers);
        EXPECT_TRUE(boxes.Exhausted());
        const auto asked = std::find_if(boxes.shown.begin(), boxes.shown.end(), IsChangedBox);
        ASSERT_NE(asked, boxes.shown.end());
        EXPECT_EQ(asked->title, "Ponderix");
        EXPECT_EQ(asked->icon, toolkit::Icon::Warning);
        EXPECT_EQ(asked->buttons, toolkit::Buttons::YesNoDefaultNo);
        EXPECT_EQ(onDiskWhileAsked, kOtherProgram);
        EXPECT_EQ(ReadFile(List()), replace ? replacedBy : kOtherProgram);
        // The editor and the reset advise a restart after either answer, as
        // the save would have; the teaching has nothing to advise.
        EXPECT_EQ(boxes.shown.back().text == QString::fromLatin1(toolkit::kRestartText),
                  c.save != Save::Teach);

        // Once replaced, the file is what the game wrote: the next save asks nothing.
        if (replace) {
            boxes.shown.clear();
            boxes.Press(Answer::Ok);
            CloseEditor();
            EXPECT_TRUE(boxes.Exhausted());
            EXPECT_TRUE(std::none_of(boxes.shown.begin(), boxes.shown.end(), IsChangedBox));
        }
        testing_support::CloseAllWindows();
    }
}

// Another program wrote the list again with the very bytes the game read
// (an editor saving through a new file, a sync tool copying it back): its
// stamp moved, but nobody's work would be lost, so no save asks.
TEST_F(ChangedListTest, ASaveOfAListRewrittenWithTheSameBytesAsksNothing) {
    const struct {
        const char* name;
        Save save;
    } cases[] = {{"teach", Save::Teach}, {"editor", Save::EditorClose}, {"reset", Save::Reset}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempWorkDir fresh;
        state = Module1{};
        ASSERT_NO_FATAL_FAILURE(Start());
        const knowledge::FileStamp before = knowledge::StampOf(List());
        WriteFile(List().string() + ".new", kTwoRecords);
        std::filesystem::rename(List().string() + ".new", List());
        ASSERT_NE(knowledge::StampOf(List()), before);
        boxes.shown.clear();
        std::vector<Answer> answers;
        if (c.save != Save::Teach)
            answers.push_back(Answer::Ok);  // the restart advice
        const std::string written = SaveBy(c.save, answers);
        EXPECT_TRUE(boxes.Exhausted());
        EXPECT_TRUE(std::none_of(boxes.shown.begin(), boxes.shown.end(), IsChangedBox));
        EXPECT_EQ(ReadFile(List()), written);
        testing_support::CloseAllWindows();
    }
}

// Another program renames its list into place while the game writes its
// own, after the save looked at the file and before it replaces it.
struct RenamedInDuringTheSave {
    static inline bool done = false;
    static int Fsync(int fd) {
        if (!done) {
            done = true;
            WriteFile("objects.lst.theirs", kOtherProgram);
            std::filesystem::rename("objects.lst.theirs", "objects.lst");
        }
        return ::fsync(fd);
    }
};

TEST_F(ChangedListTest, AListRenamedIntoPlaceDuringTheSaveIsAskedAboutFirst) {
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        const bool replace = answer == Answer::Yes;
        SCOPED_TRACE(replace ? "replace" : "keep");
        testing_support::TempWorkDir fresh;
        state = Module1{};
        ASSERT_NO_FATAL_FAILURE(Start());
        std::string onDiskWhileAsked;
        boxes.whileOpen = [&](const ShownBox& box) {
            if (IsChangedBox(box))
                onDiskWhileAsked = ReadFile(List());
        };
        boxes.shown.clear();
        const std::vector<Answer> answers = {answer, Answer::Ok};  // and the restart advice
        knowledge::FileOps ops = knowledge::SystemFileOps();
        ops.fsync = RenamedInDuringTheSave::Fsync;
        RenamedInDuringTheSave::done = false;
        {
            const testing_support::ScopedFileOps renaming(ops);
            SaveBy(Save::EditorClose, answers);
        }
        boxes.whileOpen = nullptr;
        EXPECT_TRUE(boxes.Exhausted());
        EXPECT_EQ(std::count_if(boxes.shown.begin(), boxes.shown.end(), IsChangedBox), 1);
        EXPECT_EQ(onDiskWhileAsked, kOtherProgram);
        EXPECT_EQ(ReadFile(List()), replace ? kTwoRecords : kOtherProgram);
        for (const auto& entry : std::filesystem::directory_iterator("."))
            EXPECT_NE(entry.path().filename().string().rfind(knowledge::TemporaryPrefix(List()), 0),
                      0u)
                << "a temporary file was left behind";
        testing_support::CloseAllWindows();
    }
}

// No line break ever enters a stored text: one pasted into any box that can
// reach the list is one blank there, and the list reads back the same.
TEST_F(ChangedListTest, APastedLineBreakIsOneBlankInEveryBoxThatReachesTheList) {
    ASSERT_NO_FATAL_FAILURE(Start());

    // The teaching dialog's two boxes.
    frmAdd* dialog = WrongGuess();
    ASSERT_NE(dialog, nullptr);
    using testing_support::kCrLfAndLf;
    using testing_support::kLfAndCr;
    Paste(dialog->Text1, kCrLfAndLf.pasted);
    QTest::keyClick(dialog->Text1, Qt::Key_Tab);
    Paste(dialog->Text2, kLfAndCr.pasted);
    boxes.Press(Answer::Yes);  // Step 2
    testing_support::ClickNearLeft(dialog->Command1);
    Flush();
    EXPECT_EQ(state.kb.YesAnswers[3], kCrLfAndLf.stored);
    EXPECT_EQ(state.kb.Questions[3], kLfAndCr.stored);
    board = OpenWindow<frmMain2>();
    ASSERT_NE(board, nullptr);

    // The editor's edit box, an input box.
    WhenModalOpens<upkeep::frmView>([&](upkeep::frmView* view) {
        WhenModalOpens<QInputDialog>([](QInputDialog* edit) {
            auto* line = edit->findChild<QLineEdit*>();
            line->selectAll();
            Paste(line, "Is it\r\nalive\rat all");
            QTest::keyClick(line, Qt::Key_Return);
        });
        QTest::mouseClick(view->Command4, Qt::LeftButton);
        boxes.Press(Answer::Ok);  // the restart advice
        QTest::mouseClick(view->Command1, Qt::LeftButton);
    });
    board->mnuEdit->trigger();
    Flush();
    EXPECT_EQ(state.kb.Questions[1], "Is it alive at all");
    knowledge::KnowledgeBase reread;
    ASSERT_TRUE(knowledge::LoadKnowledgeBase(reread).ok());
    EXPECT_EQ(reread, state.kb);

    // The reset dialog's three boxes.
    WhenModalOpens<upkeep::frmDel>([](upkeep::frmDel* reset) {
        const char* pasted[] = {"Is it\nbig", "an\r\nelephant", "a\rmouse"};
        toolkit::TextBox* texts[] = {reset->Text1, reset->Text2, reset->Text3};
        for (int i = 0; i < 3; ++i) {
            texts[i]->selectAll();
            Paste(texts[i], pasted[i]);
        }
        reset->Text4->selectAll();
        QTest::keyClicks(reset->Text4, "I am sure");
        QTest::mouseClick(reset->Command1, Qt::LeftButton);
    });
    boxes.Press(Answer::Ok);
    board->mnuDel->trigger();
    Flush();
    EXPECT_EQ(ReadFile(List()), "Is it big\r\nan elephant\r\na mouse\r\n");
    EXPECT_TRUE(boxes.Exhausted());
}

}  // namespace
}  // namespace play
