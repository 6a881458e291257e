// SPDX-License-Identifier: GPL-3.0-or-later
// Every window and box under a pseudo-translation, which marks each text
// and makes it a third longer: a text that does not go through the
// translation system shows without its mark, and a control too tight for a
// wordier language cuts its caption.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <string>
#include <tuple>
#include <vector>

#include "EveryWindow.h"
#include "knowledge/ListFile.h"
#include "knowledge/Messages.h"
#include "play/BoardLogic.h"
#include "play/StartLogic.h"
#include "play/TeachLogic.h"
#include "tests/support/Languages.h"
#include "tests/support/Modal.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Windows.h"
#include "toolkit/Controls.h"
#include "toolkit/Encoding.h"
#include "toolkit/SaveReport.h"
#include "toolkit/Translation.h"
#include "toolkit/Window.h"
#include "upkeep/ResetLogic.h"
#include "upkeep/ViewLogic.h"

namespace play {
namespace {

using testing_support::CloseAllWindows;
using testing_support::Flush;
using testing_support::OpenWindow;
using toolkit::Answer;

// Every window under the pseudo-translation, on an English list.
class EveryWindowPseudoTranslated : public EveryWindowFixture {
  protected:
    void SetUp() override { OpenOn(testing_support::kTwoRecordList); }

    testing_support::ScopedPseudoTranslation pseudo;
};

// What a window shows that is not the program's own text: the program's
// name, and the list's texts (the board's questions and guess rows, the
// editor's record).
bool ShowsNoTextOfItsOwn(const std::string& name) {
    static const char* const kExempt[] = {"frmStart.Label1", "frmView.Label2", "frmView.Label3",
                                          "frmView.Label4"};
    for (const char* exempt : kExempt)
        if (name == exempt)
            return true;
    return name.starts_with("frmMain2.Label1_");
}

// Each text shown (captions, titles, menus, the names a screen reader
// hears, the boxes' defaults) that did not come through the translation.
std::vector<std::string> UntranslatedTexts(const std::vector<QWidget*>& windows) {
    using testing_support::PseudoTranslator;
    std::vector<std::string> found;
    auto check = [&found](const std::string& name, const QString& text) {
        if (!text.isEmpty() && !PseudoTranslator::IsMarked(text))
            found.push_back(name + ": " + text.toStdString());
    };
    for (QWidget* window : windows) {
        if (window->windowTitle() != QLatin1String(toolkit::kProgramTitle))
            check(window->objectName().toStdString() + " title", window->windowTitle());
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->window() != window)
                continue;
            const std::string name = NameOf(window, w);
            if (ShowsNoTextOfItsOwn(name))
                continue;
            check(name + " name", w->accessibleName());
            if (auto* label = qobject_cast<QLabel*>(w))
                check(name, label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                check(name, button->text());
            else if (auto* frame = qobject_cast<QGroupBox*>(w))
                check(name, frame->title());
            else if (auto* edit = qobject_cast<QLineEdit*>(w))
                check(name, edit->text());
        }
        for (auto* bar : window->findChildren<QMenuBar*>())
            for (QAction* menu : bar->actions()) {
                check("menu", menu->text());
                for (QAction* item : menu->menu()->actions())
                    check("menu item", item->text());
            }
    }
    return found;
}

TEST_F(EveryWindowPseudoTranslated, EveryTextShownGoesThroughTheTranslation) {
    for (const std::string& text : UntranslatedTexts(windows))
        ADD_FAILURE() << text;
    // What a screen reader hears of a record, announced as the editor opens.
    auto* editor = qobject_cast<upkeep::frmView*>(windows[3]);
    ASSERT_NE(editor, nullptr);
    const QString spoken = editor->Announcer->accessibleName();
    EXPECT_TRUE(testing_support::PseudoTranslator::IsMarked(spoken)) << spoken.toStdString();
}

// A translation a third longer than English still fits everywhere but in
// these controls, whose English already fills them: their translations must
// stay as short as the English (CONTRIBUTING.md says so).
TEST_F(EveryWindowPseudoTranslated, ATextAThirdLongerFitsAllButTheFullestControls) {
    static const char* const kFull[] = {"frmAdd.Label4", "frmDel.Label2", "frmView.Command10"};
    for (const std::string& clipped : ClippedCaptions(windows)) {
        bool full = false;
        for (const char* name : kFull)
            full = full || clipped.starts_with(std::string(name) + " ");
        EXPECT_TRUE(full) << clipped;
    }
}

// Every box of a session by keys (the welcome, a right guess, a teach with
// its article box, the editor's input boxes and refusals, the restart
// advice) shows a text and a title that came through the translation.
TEST(PseudoTranslatedSession, EveryBoxGoesThroughTheTranslation) {
    testing_support::TempWorkDir temp;
    testing_support::ScopedPseudoTranslation pseudo;
    testing_support::ScriptedBoxes boxes;
    testing_support::WriteFile(temp.path() / "objects.lst", testing_support::kTwoRecordList);
    Module1 state;

    auto* start = new frmStart(state);
    start->show();
    QApplication::setActiveWindow(start);
    boxes.Press(Answer::Ok).Press(Answer::Ok);  // the welcome of a first run, "Think of an object."
    QTest::keyClick(Focus(start), Qt::Key_Return);
    Flush();
    frmMain2* board = OpenWindow<frmMain2>();
    ASSERT_NE(board, nullptr);
    QApplication::setActiveWindow(board);
    boxes.Press(Answer::Ok);  // "I already know that object."
    for (Qt::Key key : {Qt::Key_Y, Qt::Key_Y, Qt::Key_Y})
        QTest::keyClick(Focus(board), key);
    for (Qt::Key key : {Qt::Key_Y, Qt::Key_N, Qt::Key_N})
        QTest::keyClick(Focus(board), key);
    Flush();
    frmAdd* teach = OpenWindow<frmAdd>();
    ASSERT_NE(teach, nullptr);
    QApplication::setActiveWindow(teach);
    QTest::keyClicks(Focus(teach), "cow");
    boxes.Press(Answer::Yes);  // the article
    QTest::keyClick(Focus(teach), Qt::Key_Tab);
    QTest::keyClicks(Focus(teach), "Does it moo");
    QTest::keyClick(Focus(teach), Qt::Key_Tab);
    boxes.Press(Answer::Yes);  // Step 2
    QTest::keyClick(Focus(teach), Qt::Key_Space);
    Flush();
    board = OpenWindow<frmMain2>();
    ASSERT_NE(board, nullptr);
    QApplication::setActiveWindow(board);

    testing_support::WhenModalOpens([&](QWidget* editor) {
        boxes.Type("x").Press(Answer::Ok);  // not a number
        AccessKey(Focus(editor), Qt::Key_P);
        boxes.Type("99").Press(Answer::Ok);  // out of range
        AccessKey(Focus(editor), Qt::Key_P);
        boxes.Type("").Press(Answer::Ok);  // Edit question, cancelled; then the restart advice
        AccessKey(Focus(editor), Qt::Key_E);
        AccessKey(Focus(editor), Qt::Key_R);
    });
    QTest::keyClick(Focus(board), Qt::Key_F1);
    Flush();
    EXPECT_TRUE(boxes.Exhausted());
    EXPECT_GE(boxes.shown.size(), 10u);
    for (const testing_support::ShownBox& box : boxes.shown) {
        EXPECT_TRUE(testing_support::PseudoTranslator::IsMarked(box.text))
            << box.text.toStdString();
        if (box.title != QLatin1String(toolkit::kProgramTitle)) {
            EXPECT_TRUE(testing_support::PseudoTranslator::IsMarked(box.title))
                << box.title.toStdString();
        }
    }
    CloseAllWindows();
}

// The texts the decisions put together for their boxes, each case of each.
TEST(PseudoTranslatedDecisions, EveryComposedTextGoesThroughTheTranslation) {
    const testing_support::ScopedPseudoTranslation pseudo;
    knowledge::KnowledgeBase kb;
    testing_support::FillTwoRecords(kb);
    std::vector<std::string> texts = {
        toolkit::TrBytes(knowledge::TooManyQuestionsText(kMaxAnswers)),
        toolkit::TrBytes(knowledge::BadReferenceText("*9")),
        ChangeEntryText("cow", "a cow"),
        Step2Text("Does it moo", "a cow"),
        Step2Text("Is this red", "a cow"),
        QuestionPrompt("", "a dog"),
        QuestionPrompt("a cow", "a dog"),
        toolkit::TrBytes(knowledge::TablesFullText()),
        toolkit::TrBytes(knowledge::FullAtGuessText()),
        toolkit::TrBytes(knowledge::ObjectRefusedText()),
        toolkit::TrBytes(knowledge::NoSuchPositionText(kb, "*9")),
        toolkit::TrBytes(knowledge::NotANumberText(2)),
        upkeep::PositionCaption(1),
        upkeep::AnswerCaption("*2"),
        toolkit::TrBytes(knowledge::NotSavedLead()),
        toolkit::TrBytes(knowledge::ChangedOnDiskText())};
    for (upkeep::Field field :
         {upkeep::Field::Question, upkeep::Field::YesAnswer, upkeep::Field::NoAnswer}) {
        const upkeep::EditRule rule = upkeep::EditRuleFor(kb, field, 1);
        texts.insert(texts.end(), {rule.prompt, rule.title, rule.tooLongText});
    }
    for (std::int16_t p : {1, 2}) {
        std::int16_t parent = 0;
        texts.push_back(upkeep::ViewOfPosition(kb, p, parent).backCaption);
    }
    for (const auto& [question, yes, no] : {std::tuple{"", "a", "b"},
                                            {"q", "", "b"},
                                            {"q", "*1", "b"},
                                            {"q", "a", ""},
                                            {"q", "a", "*1"}})
        texts.push_back(upkeep::RefusedEntry(question, yes, no).text);
    for (knowledge::LoadError error :
         {knowledge::LoadError::CannotOpen, knowledge::LoadError::NotRegularFile,
          knowledge::LoadError::TooLarge, knowledge::LoadError::EmptyFile,
          knowledge::LoadError::NoRecord, knowledge::LoadError::CutRecord,
          knowledge::LoadError::TooManyRecords}) {
        knowledge::LoadOutcome outcome;
        outcome.error = error;
        outcome.said.pattern = KNOWLEDGE_TEXT("ListFile", "a folder");
        const std::string text = toolkit::TrBytes(knowledge::RefusalText(outcome));
        texts.push_back(text);
        if (error == knowledge::LoadError::NotRegularFile) {
            EXPECT_NE(text.find("[a folder"), std::string::npos) << text;
        }
    }
    for (const std::string& text : texts)
        EXPECT_TRUE(testing_support::PseudoTranslator::IsMarked(toolkit::FromBytes(text))) << text;
}

}  // namespace
}  // namespace play
