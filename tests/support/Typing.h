// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace testing_support {

// Pastes with line breaks of each kind, and the one line each becomes in a
// stored text: the rows the windows' paste tests share with the fold's own.
struct PastedBreaks {
    const char* pasted;
    const char* stored;
};
inline constexpr PastedBreaks kLfAndCr{"Does it\nbark\rloud", "Does it bark loud"};
inline constexpr PastedBreaks kCrLfAndLf{"a cat\r\nwith\nlines", "a cat with lines"};

// QTest::keyClicks takes Latin letters only; this types any character, as a
// keyboard with that character on it would.
inline void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// Puts text into a box from outside, as a screen reader or voice control
// does through the accessibility tree (AT-SPI's SetTextContents), past the
// keyboard.
inline void SetTextFromOutside(QWidget* box, const QString& text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    accessible->editableTextInterface()->replaceText(
        0, accessible->textInterface()->characterCount(), text);
}

}  // namespace testing_support
