#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Typing.h"
#include "Windows.h"
#include "toolkit/Boxes.h"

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

TEST(QtBoxService, LetterKeysAnswerYesAndNo) {
    QtBoxService boxes;
    for (auto [key, expected] :
         {std::pair{Qt::Key_Y, Answer::Yes}, std::pair{Qt::Key_N, Answer::No}}) {
        WhenModalOpens([key = key](QWidget* box) { QTest::keyClick(box, key); });
        EXPECT_EQ(boxes.Message(nullptr, "?", Icon::Warning, Buttons::YesNo, "Change entry"),
                  expected);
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

}  // namespace
}  // namespace toolkit
