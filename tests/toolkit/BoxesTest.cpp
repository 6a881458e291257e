// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "knowledge/Messages.h"
#include "tests/support/Modal.h"
#include "tests/support/Typing.h"
#include "tests/support/Windows.h"
#include "toolkit/Boxes.h"
#include "toolkit/Controls.h"
#include "toolkit/Encoding.h"
#include "toolkit/Translation.h"

namespace toolkit {
namespace {

using testing_support::WhenModalOpens;

QPushButton* ButtonNamed(QWidget* box, const QString& text) {
    for (auto* b : box->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

TEST(QtBoxService, ShowsTextTitleIconAndReturnsThePressedButton) {
    QtBoxService boxes;
    QString seenText, seenTitle;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    WhenModalOpens([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        seenText = box->text();
        seenTitle = box->windowTitle();
        seenIcon = box->icon();
        ButtonNamed(box, "&No")->click();
    });
    const Answer a = boxes.Message(nullptr, "line one\r\nline two", Icon::Question,
                                   Buttons::YesNoCancel, "Add - Step 2");
    EXPECT_EQ(a, Answer::No);
    EXPECT_EQ(seenText, "line one\nline two");
    EXPECT_EQ(seenTitle, "Add - Step 2");
    EXPECT_EQ(seenIcon, QMessageBox::Question);
}

// A screen reader reads a message box out whole as it opens, when the box
// tells it that it is an alert; an input box is a dialog.
TEST(QtBoxService, BoxesAreAlertsAndInputBoxesDialogsToAScreenReader) {
    QtBoxService boxes;
    QAccessible::Role message = QAccessible::NoRole, input = QAccessible::NoRole;
    WhenModalOpens([&](QWidget* box) {
        message = QAccessible::queryAccessibleInterface(box)->role();
        box->close();
    });
    boxes.Message(nullptr, "Out of range.", Icon::Warning, Buttons::Ok, "Try again");
    WhenModalOpens([&](QWidget* box) {
        input = QAccessible::queryAccessibleInterface(box)->role();
        box->close();
    });
    boxes.Input(nullptr, "Enter the position number to go to.", "New position number", "1");
    EXPECT_EQ(message, QAccessible::AlertMessage);
    EXPECT_EQ(input, QAccessible::Dialog);
}

TEST(QtBoxService, LetterKeysAnswerYesAndNo) {
    QtBoxService boxes;
    for (auto [key, expected] :
         {std::pair{Qt::Key_Y, Answer::Yes}, std::pair{Qt::Key_N, Answer::No}}) {
        WhenModalOpens([key = key](QWidget* box) { QTest::keyClick(box, key); });
        EXPECT_EQ(boxes.Message(nullptr, "?", Icon::Warning, Buttons::YesNo, "Change entry"),
                  expected);
    }
}

TEST(QtBoxService, EnterAnswersNoWhereYesCannotBeUndone) {
    QtBoxService boxes;
    for (auto [buttons, expected] :
         {std::pair{Buttons::YesNo, Answer::Yes}, std::pair{Buttons::YesNoDefaultNo, Answer::No}}) {
        WhenModalOpens([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
        EXPECT_EQ(boxes.Message(nullptr, "?", Icon::Warning, buttons, "Ponderix"), expected);
        WhenModalOpens([](QWidget* box) { QTest::keyClick(box, Qt::Key_Y); });
        EXPECT_EQ(boxes.Message(nullptr, "?", Icon::Warning, buttons, "Ponderix"), Answer::Yes);
    }
}

TEST(QtBoxService, ClosingABoxWithCancelCountsAsCancel) {
    QtBoxService boxes;
    WhenModalOpens([](QWidget* box) { box->close(); });
    EXPECT_EQ(boxes.Message(nullptr, "?", Icon::Question, Buttons::YesNoCancel, "t"),
              Answer::Cancel);
    WhenModalOpens([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(boxes.Message(nullptr, "?", Icon::Question, Buttons::YesNoCancel, "t"),
              Answer::Cancel);
}

TEST(QtBoxService, InputBoxGivesTheTypedTextOrEmptyOnCancel) {
    QtBoxService boxes;
    QString seenPrompt;
    WhenModalOpens([&](QWidget* box) {
        auto* dialog = qobject_cast<QInputDialog*>(box);
        ASSERT_NE(dialog, nullptr);
        seenPrompt = dialog->labelText();
        auto* edit = dialog->findChild<QLineEdit*>();
        EXPECT_EQ(edit->text(), "12");
        edit->selectAll();
        testing_support::TypeText(
            edit, QString::fromUtf8("caf\u00e9\u4e2d"));  // the last one cannot be stored
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(boxes.Input(nullptr, "first\r\nsecond", "New position number", "12"),
              QString::fromUtf8("caf\u00e9"));
    EXPECT_EQ(seenPrompt, "first\nsecond");

    WhenModalOpens([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(boxes.Input(nullptr, "p", "t", "default"), "");
}

// Opens a message box or an input box with this title and text, acts on it
// while it is open, then closes it.
void WhileOpen(bool input, const QString& title, const QString& text,
               std::function<void(QWidget*)> act) {
    QtBoxService boxes;
    WhenModalOpens([act](QWidget* box) {
        act(box);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    if (input)
        boxes.Input(nullptr, text, title, "1");
    else
        boxes.Message(nullptr, text, Icon::Warning, Buttons::Ok, title);
}

// A label as narrow as three words of the form's font.
TEST(LoneWords, AParagraphWhoseLastLineHoldsOneWordLeavesItAlone) {
    QLabel label;
    label.setFont(SystemFont());
    label.setWordWrap(true);
    label.setFixedWidth(label.fontMetrics().horizontalAdvance("three short words") + 2);
    const struct {
        const char* text;
        bool alone;
    } cases[] = {
        {"three short words alone", true},
        {"three short words and two", false},
        {"one line only", false},
        {"alone", false},
        {"short\nthree short words alone", true},  // each paragraph on its own
        {"three short words\nalone", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        label.setText(c.text);
        EXPECT_EQ(LeavesALoneWord(label), c.alone);
    }
}

// Where Qt's own width leaves a message's last word on a line of its own,
// the box is made narrower or wider until it does not.
TEST(QtBoxService, NoMessageEndsInAWordAloneOnItsLine) {
    QStringList texts = {ForDisplay(Tr(knowledge::ChangedOnDiskText()))};
    for (int words = 20; words <= 70; ++words)
        texts << QStringLiteral("The") + QStringLiteral(" word").repeated(words) +
                     QStringLiteral(" ends.\nA second line.");
    auto label = [](QWidget* box) {
        box->layout()->setGeometry(box->rect());
        return box->findChild<QLabel*>("qt_msgbox_label");
    };
    int leftByQt = 0;
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        QMessageBox plain;
        plain.setFont(SystemFont());
        plain.setText(text);
        plain.show();
        leftByQt += LeavesALoneWord(*label(&plain));
        plain.hide();

        bool alone = true;
        WhileOpen(false, "Ponderix", text,
                  [&](QWidget* box) { alone = LeavesALoneWord(*label(box)); });
        EXPECT_FALSE(alone);
    }
    EXPECT_GT(leftByQt, 0) << "no text here needed the box to change its width";
}

// A box is fixed in size and modal: it offers neither maximise nor
// minimise, and comes back when a window manager minimises it all the same.
TEST(QtBoxService, BoxesOfferNoMaximiseOrMinimiseAndComeBackWhenMinimised) {
    for (bool input : {false, true}) {
        SCOPED_TRACE(input ? "input box" : "message box");
        Qt::WindowFlags flags;
        bool back = false;
        WhileOpen(input, "Try again", "Out of range.", [&](QWidget* box) {
            flags = box->windowFlags();
            box->setWindowState(Qt::WindowMinimized);
            back = QTest::qWaitFor([box] { return !box->isMinimized(); }, 5000) && box->isVisible();
        });
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_TRUE(back);
    }
}

// The window manager cuts a title that its box is too narrow for; a box's
// own size follows its text, not its title.
TEST(QtBoxService, EveryBoxIsWideEnoughToShowItsTitleWhole) {
    const struct {
        bool input;
        const char* title;
        const char* text;
    } cases[] = {
        {false, "Try again", "Out of range."},
        {false, "Ponderix", "x"},
        {false, "Critical stop", "A required file, Objects.lst, was not found."},
        {false, "A title much longer than the short text that it stands over", "?"},
        // A line that wraps: its box is no wider than Qt wraps it at, however
        // long the line.
        {false, "A title much longer than the short text that it stands over",
         "This text runs on far past the width at which a message box wraps its lines, so that "
         "the box takes that width and no more, however long the text goes on after it: on "
         "and on, line after line, for as long as it takes to be longer than the title could "
         "ever be, in any font a title bar is likely to be drawn in."},
        {true, "New position number", "Enter the position number to go to."},
        {true, "Edit question number 5", "Enter in the new question."},
        {true, "Edit YES answer, number 1000", "Enter in the object for if the user chooses yes."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        int width = 0;
        WhileOpen(c.input, c.title, c.text, [&](QWidget* box) { width = box->width(); });
        EXPECT_GE(width, testing_support::TitleBarNeed(c.title));
    }
}

// The distance a line edit's cursor travels from the text's start to its
// end: the text's own width when it shows whole, less when it scrolls.
int CursorTravel(QLineEdit* edit) {
    edit->setCursorPosition(0);
    (void)edit->grab();  // a text wider than the box scrolls as it is drawn
    const int start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    edit->setCursorPosition(edit->text().size());
    (void)edit->grab();
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() - start;
}

// An input box is as wide as its title, its prompt and its text need, no
// wider than the window it stands over unless its title needs more, and
// stands in the middle of it. (The editor's boxes were 553 pixels wide over
// its 376.)
TEST(QtBoxService, AnInputBoxIsAsWideAsItsTextNeedsWithinItsOwner) {
    const QString longest =
        "Is it something that you would usually find in the kitchen or the bathroom?";
    ASSERT_EQ(longest.size(), 75);
    const QString yesPrompt =
        "Enter in the object for if the user chooses yes.\r\nIf you wish to type in a position "
        "number, type a *, then the number, e.g. *450 to go to position 450.";
    const struct {
        const char* name;
        int owner;  // its width; 0: no owner
        QString title, prompt, text;
        bool capped;     // as wide as its owner
        bool textWhole;  // the text shows whole, unscrolled
    } cases[] = {
        {"re-select", 376, "New position number", "Enter the position number to go to.", "2", false,
         true},
        {"a short question", 376, "Edit question number 5", "Enter in the new question.", "Q 1?",
         false, true},
        {"the longest question", 376, "Edit question number 5", "Enter in the new question.",
         longest, true, false},
        {"a long prompt", 376, "Edit YES answer, number 1", yesPrompt, "A dog", true, true},
        {"the longest question, no owner", 0, "Edit question number 5",
         "Enter in the new question.", longest, false, true},
        {"a title wider than the owner", 150, "Edit YES answer, number 1000", "Enter.", "*450",
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget owner;
        if (c.owner) {
            owner.setFixedSize(c.owner, 300);
            owner.move(200, 100);
            ASSERT_TRUE(testing_support::ShowActive(&owner));
        }
        int width = 0, promptNeed = 0, titleNeed = testing_support::TitleBarNeed(c.title);
        int travelled = -1, textNeed = 0, centre = 0;
        bool promptWhole = false;
        WhenModalOpens([&](QWidget* box) {
            width = box->width();
            centre = box->geometry().center().x();
            auto* prompt = box->findChild<QLabel*>();
            const int sides =
                box->layout()->contentsMargins().left() + box->layout()->contentsMargins().right();
            promptNeed = QFontMetrics(prompt->font()).size(0, prompt->text()).width() + sides;
            promptWhole = prompt->height() >= prompt->heightForWidth(prompt->width()) &&
                          prompt->width() <= width - sides;
            auto* edit = box->findChild<QLineEdit*>();
            textNeed = edit->fontMetrics().horizontalAdvance(edit->text());
            travelled = CursorTravel(edit);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QtBoxService().Input(c.owner ? &owner : nullptr, c.prompt, c.title, c.text);
        EXPECT_GE(width, titleNeed);
        EXPECT_TRUE(promptWhole);
        EXPECT_EQ(travelled == textNeed, c.textWhole);
        if (c.owner && titleNeed <= c.owner) {
            EXPECT_LE(width, c.owner);
            // In the middle of its owner, as Qt puts a dialog.
            EXPECT_LE(std::abs(centre - owner.geometry().center().x()), 1);
        }
        if (c.capped) {
            EXPECT_EQ(width, c.owner);
        } else {
            // No wider than the widest of its title, its prompt and its text.
            EXPECT_LE(width, std::max({titleNeed + 3, promptNeed + 1, textNeed + 40}));
        }
    }
}

// A desktop whose theme puts icons on dialog buttons, as X11's does.
class ButtonIconsStyle : public QProxyStyle {
  public:
    ButtonIconsStyle() : QProxyStyle(QApplication::style()->name()) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Message boxes and input boxes alike: the forms' family, and buttons that
// carry their words alone.
TEST(QtBoxService, EveryBoxReadsInTheFormsFamilyWithPlainButtons) {
    const QString style = QApplication::style()->name();
    QApplication::setStyle(new ButtonIconsStyle);
    const QString forms = QFontInfo(FormFont()).family();
    for (bool input : {false, true}) {
        SCOPED_TRACE(input ? "input box" : "message box");
        QStringList families;
        int buttons = 0, withIcons = 0;
        WhileOpen(input, "Try again", "Out of range.", [&](QWidget* box) {
            for (auto* label : box->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    families << QFontInfo(label->font()).family();
            families << QFontInfo(box->findChildren<QPushButton*>().value(0)->font()).family();
            for (auto* button : box->findChildren<QPushButton*>()) {
                ++buttons;
                withIcons += button->icon().isNull() ? 0 : 1;
            }
        });
        EXPECT_GT(buttons, 0);
        EXPECT_EQ(withIcons, 0);
        EXPECT_FALSE(families.isEmpty());
        for (const QString& family : families)
            EXPECT_EQ(family, forms);
    }
    QApplication::setStyle(style);
}

// The editor's edit boxes are input boxes: what is pasted into them must be
// one line of the list too.
TEST(QtBoxService, InputBoxTakesAPastedLineBreakAsOneBlankAndRefusesOtherControls) {
    QtBoxService boxes;
    using testing_support::kCrLfAndLf;
    using testing_support::kLfAndCr;
    const struct {
        const char* pasted;
        std::string given;
    } cases[] = {
        {kLfAndCr.pasted, std::string("Is it ") + kLfAndCr.stored},
        {kCrLfAndLf.pasted, std::string("Is it ") + kCrLfAndLf.stored},
        {"a\tb", "Is it "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        WhenModalOpens([&](QWidget* box) {
            auto* edit = box->findChild<QLineEdit*>();
            edit->end(false);
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        EXPECT_EQ(
            boxes.Input(nullptr, "Enter in the new question.", "Edit question number 1", "Is it "),
            QString::fromStdString(c.given));
    }
}

}  // namespace
}  // namespace toolkit
