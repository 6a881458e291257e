// SPDX-License-Identifier: GPL-3.0-or-later
// The game in German, as a player whose desktop speaks German meets it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "EveryWindow.h"
#include "knowledge/ListFile.h"
#include "play/Play.h"
#include "tests/support/Languages.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Typing.h"
#include "tests/support/Windows.h"
#include "toolkit/Controls.h"
#include "toolkit/Translation.h"
#include "upkeep/ResetLogic.h"

namespace play {
namespace {

using testing_support::CloseAllWindows;
using testing_support::Flush;
using testing_support::OpenWindow;
using testing_support::ReadFile;
using toolkit::Answer;

// Two records as the teach makes them in German, and a third that nothing
// leads to (the editor cannot go back from it).
const std::string kGermanList =
    "Lebt es?\r\n*2\r\nein Haus\r\nBellt es\r\nein Hund\r\neine Katze\r\n"
    "Ist es gr\xfcn\r\nein Frosch\r\nein Stein\r\n";

class EveryWindowInGerman : public EveryWindowFixture {
  protected:
    void SetUp() override { OpenOn(kGermanList); }

    testing_support::ScopedLanguage german{QStringLiteral("de")};
};

// Every caption whole, also those that change: the teaching dialog's prompt
// for a long object, and the editor's Back in thread at each kind of record.
TEST_F(EveryWindowInGerman, NoCaptionIsClippedByItsControl) {
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    SCOPED_TRACE("QT_SCALE_FACTOR " + std::to_string(scale));
    auto expectWhole = [this](const char* when) {
        for (const std::string& clipped : ClippedCaptions(windows))
            ADD_FAILURE() << when << ": " << clipped;
    };
    expectWhole("as opened");
    auto* teach = Window<frmAdd>();
    teach->Text1->SetProgramText(QString::fromUtf8("ein Eichh\u00f6rnchen"));
    expectWhole("with an object typed");
    auto* editor = Window<upkeep::frmView>();
    for (std::int16_t position : {2, 3}) {
        editor->ShownPosition = position;
        editor->ShowPosition();
        expectWhole(position == 2 ? "at a record with a parent" : "at a record without one");
    }
}

TEST_F(EveryWindowInGerman, SpeaksGerman) {
    auto* board = Window<frmMain2>();
    EXPECT_EQ(board->windowTitle(), "Ponderix");
    EXPECT_EQ(board->mnuNarf->title(), QString::fromUtf8("&Men\u00fc"));
    EXPECT_EQ(board->Yes[1]->text(), "Ja");
    EXPECT_EQ(board->No[1]->text(), "Nein");
    EXPECT_EQ(board->Label1[1]->text(), "Lebt es?");
    EXPECT_EQ(board->Label1[3]->text(), "Ist es eine Katze? ");
    EXPECT_EQ(board->No[3]->accessibleName(), "Nein: Ist es eine Katze? ");
    EXPECT_EQ(Window<frmAdd>()->Label1->text(), "Woran hast du gedacht?");
    auto* editor = Window<upkeep::frmView>();
    EXPECT_EQ(editor->Label1->text(), "Position: 1");
    EXPECT_EQ(editor->Label3->text(), "Position Nr. 2");
    EXPECT_EQ(editor->Label4->text(), "Ein Haus");  // the noun keeps its capital
    EXPECT_EQ(Window<upkeep::Form1>()->Option2->text(), "Dinge");
    EXPECT_EQ(Window<upkeep::frmDel>()->Text2->text(), "ein Hund");
}

TEST_F(EveryWindowInGerman, NoTwoControlsOfAWindowShareAnAccessKey) {
    for (const std::string& clash : ClashingAccessKeys(windows))
        ADD_FAILURE() << clash;
}

// The window manager shows each title whole.
TEST_F(EveryWindowInGerman, EveryTitleFitsItsWindow) {
    for (QWidget* window : windows)
        EXPECT_LE(testing_support::TitleBarNeed(window->windowTitle()), window->width())
            << window->windowTitle().toStdString();
}

// The reset asks for "Ich bin sicher", the phrase its prompt quotes.
TEST(GermanReset, TheConfirmationIsThePhraseThePromptQuotes) {
    const testing_support::ScopedLanguage german(QStringLiteral("de"));
    EXPECT_TRUE(upkeep::ConfirmationGiven("  ich bin SICHER "));
    EXPECT_FALSE(upkeep::ConfirmationGiven("I am sure"));
    EXPECT_TRUE(toolkit::Tr("frmDel", upkeep::kSurePrompt)
                    .contains(QString::fromUtf8("\u201eIch bin sicher\u201c")));
}

// A teach in German, by keys: the guess row, no article test, Step 2 with
// "es" replaced, and the question saved as it was typed.
class GermanTeachTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing_support::WriteFile(list, "Lebt es\r\neine Katze\r\nein Haus\r\n");
        ASSERT_TRUE(knowledge::LoadKnowledgeBase(state.kb).ok());
    }
    void TearDown() override { CloseAllWindows(); }

    // A new game, answered by keys, the last answer on the guess.
    frmMain2* Play(std::initializer_list<Qt::Key> keys) {
        ShowBoard(state);
        frmMain2* board = OpenWindow<frmMain2>();
        EXPECT_TRUE(testing_support::Activate(board));
        for (Qt::Key key : keys)
            QTest::keyClick(QApplication::focusWidget(), key);
        Flush();
        return board;
    }
    frmAdd* TeachAfterWrongGuess() {
        frmMain2* board = Play({Qt::Key_J});
        EXPECT_EQ(board->Label1[2]->text(), "Ist es eine Katze? ");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N);
        Flush();
        frmAdd* teach = OpenWindow<frmAdd>();
        EXPECT_NE(teach, nullptr);
        if (teach) {
            EXPECT_TRUE(testing_support::Activate(teach));
        }
        return teach;
    }
    void Type(const QString& text) { testing_support::TypeText(QApplication::focusWidget(), text); }
    void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    testing_support::TempWorkDir temp;
    const std::filesystem::path list = temp.path() / "objects.lst";
    testing_support::ScopedLanguage german{QStringLiteral("de")};
    testing_support::ScriptedBoxes boxes;
    Module1 state;
};

TEST_F(GermanTeachTest, StepTwoPutsTheObjectInPlaceOfEs) {
    frmAdd* teach = TeachAfterWrongGuess();
    ASSERT_NE(teach, nullptr);
    EXPECT_EQ(teach->windowTitle(), "Neues Ding");
    Type("ein Hund");
    EXPECT_EQ(teach->Label2->text(),
              "Bitte gib eine Frage ein, die diese beiden unterscheidet: ein Hund und eine Katze.");
    Key(Qt::Key_Tab);
    Type("Bellt es?");
    boxes.Press(Answer::Yes);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Space);  // Add
    Flush();
    ASSERT_EQ(boxes.shown.size(), 1u);  // Step 2 alone: no article is asked for
    EXPECT_EQ(boxes.shown[0].title, QString::fromUtf8("Neues Ding \u2013 Schritt 2"));
    EXPECT_EQ(boxes.shown[0].text, "Bitte beantworte diese Frage:\r\n\r\nBellt ein Hund?");
    EXPECT_EQ(ReadFile(list),
              "Lebt es\r\n*2\r\nein Haus\r\nBellt es\r\nein Hund\r\neine Katze\r\n");

    // The next game asks the new question and guesses the new object.
    CloseAllWindows();
    frmMain2* board = Play({Qt::Key_J, Qt::Key_J});
    EXPECT_EQ(board->Label1[2]->text(), "Bellt es?");
    EXPECT_EQ(board->Label1[3]->text(), "Ist es ein Hund? ");
}

// Without "es" the question is asked of the object by name; an object
// without an article is taken as typed, nouns keep their capitals.
TEST_F(GermanTeachTest, AQuestionWithoutEsAndAnObjectWithoutArticle) {
    frmAdd* teach = TeachAfterWrongGuess();
    ASSERT_NE(teach, nullptr);
    Type("Gras");
    Key(Qt::Key_Tab);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(teach->Text1->text(), "Gras");
    Type(QString::fromUtf8("Ist das Ding gr\u00fcn"));
    boxes.Press(Answer::Yes);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Space);
    Flush();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              QString::fromUtf8("Ist das Ding gr\u00fcn?\r\n\r\nBitte beantworte diese Frage "
                                "f\u00fcr dein Ding: Gras."));
    EXPECT_EQ(ReadFile(list),
              "Lebt es\r\n*2\r\nein Haus\r\nIst das Ding gr\xfcn\r\nGras\r\neine Katze\r\n");
}

}  // namespace
}  // namespace play
