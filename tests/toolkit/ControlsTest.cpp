// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "knowledge/Messages.h"
#include "tests/support/Modal.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/Typing.h"
#include "tests/support/Windows.h"
#include "toolkit/Boxes.h"
#include "toolkit/Controls.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"

namespace toolkit {
namespace {

TEST(Twips, FifteenToAPixel) {
    EXPECT_EQ(Px(90), 6);
    EXPECT_EQ(Px(7800), 520);
    EXPECT_EQ(Px(6295), 420);  // rounded to the nearest pixel
    EXPECT_EQ(TwipsRect(90, 180, 7485, 195), QRect(6, 12, 499, 13));
}

class WindowFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        window.setLayout(new QVBoxLayout);
        first = new TextBox(&window);
        second = new TextBox(&window);
        button = new QPushButton("Add", &window);
        window.layout()->addWidget(first);
        window.layout()->addWidget(second);
        window.layout()->addWidget(button);
        ASSERT_TRUE(testing_support::ShowActive(&window));
        first->setFocus();
    }
    QWidget window;
    TextBox* first = nullptr;
    TextBox* second = nullptr;
    QPushButton* button = nullptr;
};

// Orca reads a text box's line run by run of its text attributes: a run
// that ends short leaves the last character unsaid ("A hous" for "A house").
TEST_F(WindowFixture, AScreenReaderFindsATextBoxsWholeTextInOneRun) {
    for (const QString text : {"1", "A house", "Does it squeak?"}) {
        second->SetProgramText(text);
        QAccessibleTextInterface* read =
            QAccessible::queryAccessibleInterface(second)->textInterface();
        ASSERT_NE(read, nullptr);
        const int count = int(text.size());
        EXPECT_EQ(read->characterCount(), count);
        for (int offset = 0; offset < count; ++offset) {
            int start = -1, end = -1;
            read->attributes(offset, &start, &end);
            EXPECT_EQ(read->text(start, end), text) << "at " << offset;
        }
        int start = -1, end = -1;
        read->attributes(count, &start, &end);
        EXPECT_EQ(start, end) << "past the end of " << text.toStdString();
    }
}

// A box that the program selects before it takes the focus, or that Qt
// selects as Tab enters it, is read with its selection as its focus is told:
// the selection alone, told before, was a second copy. Once its focus has
// been told, a change of its selection is told. (The
// offscreen platform raises no accessibility events: the events are made
// here as Qt makes them.)
TEST_F(WindowFixture, ASelectionIsToldOnlyOnceItsBoxsFocusHasBeenTold) {
    second->SetProgramText("A house");
    second->selectAll();
    QAccessibleTextSelectionEvent beforeFocus(second, 0, 7);
    EXPECT_FALSE(ToldToScreenReader(&beforeFocus));
    QAccessibleEvent firstFocus(first, QAccessible::Focus);  // as Qt tells it
    EXPECT_TRUE(ToldToScreenReader(&firstFocus));
    QAccessibleTextSelectionEvent other(first, 0, 0);  // the box with the focus
    EXPECT_TRUE(ToldToScreenReader(&other));

    second->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(second->selectedText(), "A house");  // the focus keeps it for typing over
    // Qt selects a box's text as Tab enters it, before it tells of the focus.
    QAccessibleTextSelectionEvent asFocusArrives(second, 0, 7);
    EXPECT_FALSE(ToldToScreenReader(&asFocusArrives));
    QAccessibleEvent focus(second, QAccessible::Focus);
    EXPECT_TRUE(ToldToScreenReader(&focus));
    QTest::keyClick(second, Qt::Key_Left, Qt::ShiftModifier);
    QAccessibleTextSelectionEvent withFocus(second, 0, 6);
    EXPECT_TRUE(ToldToScreenReader(&withFocus));
    QAccessibleTextCursorEvent caret(second, 7);  // only the selection waits for the focus
    EXPECT_TRUE(ToldToScreenReader(&caret));
    first->setFocus();
    EXPECT_TRUE(ToldToScreenReader(&caret));
}

TEST_F(WindowFixture, TypingLimitBindsTypingOnly) {
    first->setTypingLimit(5);
    QTest::keyClicks(first, "abcdefg");
    EXPECT_EQ(first->text(), "abcde");
    first->SetProgramText("a longer text set by the program");
    EXPECT_EQ(first->text(), "a longer text set by the program");
    QTest::keyClick(first, Qt::Key_End);
    QTest::keyClick(first, Qt::Key_X);
    EXPECT_EQ(first->text(), "a longer text set by the program");
    QTest::keyClick(first, Qt::Key_Backspace);
    EXPECT_EQ(first->text(), "a longer text set by the progra");
}

TEST_F(WindowFixture, RefusesCharactersTheListCannotHold) {
    testing_support::TypeText(first, QString::fromUtf8("caf\u00e9 \u4e2d\u20ac"));
    EXPECT_EQ(first->text(), QString::fromUtf8("caf\u00e9 \u20ac"));
}

// Counts the notices of refused characters as they are said.
class RefusalNotices : public QObject {
  public:
    RefusalNotices() { qApp->installEventFilter(this); }
    ~RefusalNotices() override { qApp->removeEventFilter(this); }
    int said = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show &&
            watched->objectName() == QLatin1String("refusalAnnouncer")) {
            ++said;
            EXPECT_EQ(static_cast<QWidget*>(watched)->accessibleName(),
                      knowledge::kRefusedCharacterText.source);
        }
        return false;
    }
};

// However a character the list cannot hold comes in, the box keeps what it
// held and the player is told so once, beside the box and to a screen
// reader, without a box to close.
TEST_F(WindowFixture, ACharacterTheListCannotHoldIsRefusedAndToldOnce) {
    const struct {
        const char* how;
        std::function<void(TextBox*)> put;
    } cases[] = {
        {"typed", [](TextBox* b) { testing_support::TypeText(b, QString::fromUtf8("\u0109")); }},
        {"pasted",
         [](TextBox* b) {
             QGuiApplication::clipboard()->setText(QString::fromUtf8("\u0109at \U0001F431 \u4e2d"));
             QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
         }},
        {"a tab pasted",
         [](TextBox* b) {
             QGuiApplication::clipboard()->setText("a\tb");
             QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
         }},
        {"set from outside",
         [](TextBox* b) {
             testing_support::SetTextFromOutside(b, QString::fromUtf8("a \u0109at"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        first->SetProgramText("a cat");
        first->end(false);
        QSignalSpy changed(first, &QLineEdit::textChanged);
        RefusalNotices notices;
        c.put(first);
        QApplication::processEvents();
        EXPECT_EQ(first->text(), "a cat");
        // Its Change never sees the refused text.
        for (const QList<QVariant>& change : changed)
            EXPECT_EQ(change.at(0).toString(), "a cat");
        EXPECT_EQ(notices.said, 1);
        EXPECT_EQ(QToolTip::text(), knowledge::kRefusedCharacterText.source);
        EXPECT_EQ(first->cursorPosition(), 5);
        QToolTip::hideText();
    }
    // What the list can hold comes in without a word.
    RefusalNotices notices;
    testing_support::TypeText(first, QString::fromUtf8(" \u00e9\u20ac"));
    QApplication::processEvents();
    EXPECT_EQ(first->text(), QString::fromUtf8("a cat \u00e9\u20ac"));
    EXPECT_EQ(notices.said, 0);
}

// How line breaks fold is FoldLineBreaks' table; here, that a box folds what
// is pasted or set into it, and refuses other control characters whole.
TEST_F(WindowFixture, LineBreaksBecomeOneBlankAndOtherControlsAreRefused) {
    const struct {
        const char* comes;
        const char* holds;
    } cases[] = {
        {"a cat\r\nwith\nlines", "x a cat with lines"},
        {"tab\there", "x "},  // refused whole, as a character Windows-1252 lacks
        {"bell\x07", "x "},
        {"c1 \xc2\x81", "x "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comes);
        first->SetProgramText("x ");
        first->end(false);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.comes));
        QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(first->text(), QString::fromUtf8(c.holds));
        EXPECT_EQ(first->cursorPosition(), first->text().size());

        first->SetProgramText(QStringLiteral("x ") + QString::fromUtf8(c.comes));
        if (QString::fromUtf8(c.holds) != "x ") {
            EXPECT_EQ(first->text(), QString::fromUtf8(c.holds));
        }
    }
    // Pasted in the middle, the cursor stays after what came in.
    first->SetProgramText("ab");
    first->setCursorPosition(1);
    QGuiApplication::clipboard()->setText("1\r\n2");
    QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(first->text(), "a1 2b");
    EXPECT_EQ(first->cursorPosition(), 4);
}

TEST_F(WindowFixture, ATextThatHoldsAControlCharacterStaysEditable) {
    // A list may hold one (a tab, say); its text can still be changed.
    first->SetProgramText("a\tb");
    EXPECT_EQ(first->text(), "a\tb");
    first->end(false);
    QTest::keyClicks(first, "c");
    EXPECT_EQ(first->text(), "a\tbc");
    QGuiApplication::clipboard()->setText("\t");
    QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(first->text(), "a\tbc");
}

TEST_F(WindowFixture, LostFocusOnMovingWithinTheWindowNotOnAMessageBox) {
    QSignalSpy lost(first, &TextBox::lostFocus);
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(lost.count(), 1);

    // Clicking a button moves the focus first: LostFocus before Click.
    first->setFocus();
    std::vector<std::string> order;
    QObject::connect(first, &TextBox::lostFocus, [&] { order.push_back("lost"); });
    QObject::connect(button, &QPushButton::clicked, [&] { order.push_back("click"); });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(order, (std::vector<std::string>{"lost", "click"}));

    // Another window becoming active is no LostFocus.
    first->setFocus();
    const int before = lost.count();
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    (void)QTest::qWaitForWindowActive(&other);
    EXPECT_EQ(lost.count(), before);
}

// The keys every dialog of the program shares: a text box, a plain button
// and a second button that is plain or the default.
TEST(DialogKeysTest, EnterPressesTheFocusedButtonOrTheDefaultAndEscDoesWhatItIsGiven) {
    using enum ButtonRole;
    enum Focus { OnBox, OnPlain, OnSecond };
    const struct {
        const char* name;
        ButtonRole second;
        bool escapeAction;
        Focus focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* pressed;  // the buttons pressed, or "esc" for the action
    } cases[] = {
        {"Return on a plain button", Plain, false, OnPlain, Qt::Key_Return, {}, "plain"},
        {"keypad Enter on a plain button", Plain, false, OnPlain, Qt::Key_Enter, Qt::KeypadModifier,
         "plain"},
        {"Return on plain, a default", Default, false, OnPlain, Qt::Key_Return, {}, "plain"},
        {"Return in a box, no default", Plain, false, OnBox, Qt::Key_Return, {}, ""},
        {"Return in a box, a default", Default, false, OnBox, Qt::Key_Return, {}, "second"},
        {"keypad Enter in a box, a default", Default, false, OnBox, Qt::Key_Enter,
         Qt::KeypadModifier, "second"},
        {"Return on the default", Default, false, OnSecond, Qt::Key_Return, {}, "second"},
        {"Ctrl+Return on a plain button", Plain, false, OnPlain, Qt::Key_Return,
         Qt::ControlModifier, ""},
        {"Esc with an action", Plain, true, OnBox, Qt::Key_Escape, {}, "esc"},
        {"Esc on a button with an action", Default, true, OnPlain, Qt::Key_Escape, {}, "esc"},
        {"Esc without an action", Default, false, OnBox, Qt::Key_Escape, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog dialog;
        dialog.resize(300, 100);
        TextBox* box = MakeTextBox(&dialog, "Text1", 0, QRect(0, 0, 100, 20));
        QPushButton* plain = MakeButton(&dialog, "Command1", "Plain", QRect(0, 30, 80, 25));
        QPushButton* second =
            MakeButton(&dialog, "Command2", "Second", QRect(90, 30, 80, 25), c.second);
        std::string pressed;
        QObject::connect(plain, &QPushButton::clicked, [&] { pressed += "plain"; });
        QObject::connect(second, &QPushButton::clicked, [&] { pressed += "second"; });
        if (c.escapeAction)
            UseDialogKeys(&dialog, [&] { pressed += "esc"; });
        else
            UseDialogKeys(&dialog);
        ASSERT_TRUE(testing_support::ShowActive(&dialog));
        QWidget* focus = c.focus == OnBox     ? static_cast<QWidget*>(box)
                         : c.focus == OnPlain ? plain
                                              : second;
        focus->setFocus();
        EXPECT_EQ(second->isDefault(), c.second == ButtonRole::Default);
        QTest::keyClick(focus, c.key, c.modifiers);
        EXPECT_EQ(pressed, c.pressed);
        // Esc never closes by itself (QDialog's own Esc would reject).
        EXPECT_TRUE(dialog.isVisible());
        // A plain button never becomes the default by taking the focus.
        EXPECT_FALSE(plain->isDefault());
    }
}

TEST(OptionButtons, TrueRaisesClickFalseDoesNotAndASelectedOneIsQuiet) {
    QWidget row;
    auto* yes = new QRadioButton("Yes", &row);
    auto* no = new QRadioButton("No", &row);
    row.show();
    int yesClicks = 0, noClicks = 0;
    OnOptionClick(yes, [&] { ++yesClicks; });
    OnOptionClick(no, [&] { ++noClicks; });

    SetOptionValue(yes, true);
    EXPECT_EQ(yesClicks, 1);
    SetOptionValue(yes, true);
    EXPECT_EQ(yesClicks, 1);
    QTest::mouseClick(yes, Qt::LeftButton, {}, QPoint(5, yes->height() / 2));
    EXPECT_EQ(yesClicks, 1);

    QTest::mouseClick(no, Qt::LeftButton, {}, QPoint(5, no->height() / 2));
    EXPECT_EQ(noClicks, 1);
    EXPECT_FALSE(yes->isChecked());

    SetOptionValue(no, false);
    EXPECT_FALSE(no->isChecked());
    EXPECT_FALSE(yes->isChecked());
    EXPECT_EQ(noClicks + yesClicks, 2);
}

TEST(SliderControl, ChangeOnlyOnceTheDragEnds) {
    QWidget w;
    QSlider* slider = MakeSlider(&w, "Slider1", QRect(0, 0, 100, 20));
    slider->setRange(1, 10);
    QSignalSpy change(slider, &QSlider::valueChanged);
    QSignalSpy scroll(slider, &QSlider::sliderMoved);
    slider->setSliderDown(true);
    slider->setSliderPosition(4);
    EXPECT_EQ(scroll.count(), 1);
    EXPECT_EQ(change.count(), 0);
    slider->setSliderDown(false);
    EXPECT_EQ(change.count(), 1);
    slider->setValue(7);  // the program's own setting raises Change at once
    EXPECT_EQ(change.count(), 2);
}

TEST(KeyPreviewFilter, SeesCharactersBeforeTheFocusedControl) {
    QWidget window;
    auto* edit = new TextBox(&window);
    ASSERT_TRUE(testing_support::ShowActive(&window));
    edit->setFocus();
    QString seen;
    new KeyPreview(&window, [&](QChar c) {
        seen += c;
        return c == QLatin1Char('y');
    });
    QTest::keyClicks(edit, "ayb");
    EXPECT_EQ(seen, "ayb");
    EXPECT_EQ(edit->text(), "ab");  // the used key goes no further
}

TEST(BusyPointerScope, ArrowComesBackHoweverTheScopeEnds) {
    QWidget w;
    try {
        BusyPointer busy(&w);
        EXPECT_TRUE(IsBusy(&w));
        throw 1;
    } catch (int) {
    }
    EXPECT_FALSE(IsBusy(&w));
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
}

// A second start of the game asks for the window the player works in.
TEST(RaiseFrontWindowTest, BringsTheWindowThePlayerWorksInToTheFront) {
    const struct {
        const char* name;
        bool minimised;
        bool sideWindow;
    } cases[] = {
        {"behind another program", false, false},
        {"minimised", true, false},
        {"a modal side window open", false, true},
        {"minimised with a modal side window", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget board;
        board.resize(200, 100);
        ASSERT_TRUE(testing_support::ShowActive(&board));
        QWidget* front = &board;
        QWidget* raised = nullptr;
        bool activeAfter = false;
        auto raise = [&] {
            if (c.minimised)
                board.showMinimized();
            QApplication::setActiveWindow(nullptr);  // another program is in front
            raised = RaiseFrontWindow();
            activeAfter = QTest::qWaitForWindowActive(front);
        };
        if (c.sideWindow) {
            QDialog side(&board);
            front = &side;
            testing_support::WhenModalOpens([&](QWidget*) {
                raise();
                side.close();
            });
            side.exec();
        } else {
            raise();
        }
        EXPECT_EQ(raised, front);
        EXPECT_TRUE(activeAfter);
        EXPECT_FALSE(board.isMinimized());
    }
}

// The icon files are the SVG drawn at each size: an edited drawing whose
// files were not made again shows here.
TEST(AppIconImage, EachSizeIsTheDrawingAtThatSize) {
    ASSERT_FALSE(AppIcon().isNull());
    QSvgRenderer drawing(QStringLiteral(PONDERIX_ICON_SVG));
    ASSERT_TRUE(drawing.isValid());
    QList<QSize> sizes;
    ASSERT_EQ(AppIconSizes(), (std::vector<int>{16, 22, 24, 32, 48, 64, 128}));
    for (int size : AppIconSizes()) {
        sizes.append(QSize(size, size));
        QImage expected(size, size, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        drawing.render(&painter);
        painter.end();
        const QImage shown =
            AppIcon().pixmap(QSize(size, size)).toImage().convertToFormat(expected.format());
        ASSERT_EQ(shown.size(), expected.size()) << size;
        int worst = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb a = shown.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                worst =
                    std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        EXPECT_LE(worst, 2) << "the " << size << " pixel icon";
    }
    EXPECT_EQ(AppIcon().availableSizes(), sizes);
}

}  // namespace
}  // namespace toolkit
