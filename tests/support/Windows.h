// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFont>
#include <QFontMetrics>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <chrono>

#include "toolkit/Controls.h"
#include "toolkit/Modality.h"

// Finding and driving the program's windows from a test.
namespace testing_support {

// Runs the presses that wait for the event loop (a press runs from there,
// never inside the event that raised it), and what they set off in turn.
inline void Settle() {
    const QDeadlineTimer deadline(std::chrono::seconds(10));
    do
        QCoreApplication::sendPostedEvents();
    while (toolkit::ActionsPending() && !deadline.hasExpired());
}

// Runs the waiting presses, then deletes the windows that have closed (they
// delete themselves later).
inline void DeleteClosedWindows() {
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs what is pending and deletes the windows that have closed.
inline void Flush() {
    QApplication::processEvents();
    DeleteClosedWindows();
}

// Makes a window the active one, as a window manager would; false when it
// never becomes active.
[[nodiscard]] inline bool Activate(QWidget* window) {
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

[[nodiscard]] inline bool ShowActive(QWidget* window) {
    window->show();
    return Activate(window);
}

// A click near a button's left end: on an option button's round indicator.
inline void ClickNearLeft(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    Settle();
}

template <typename W>
W* OpenWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<W*>(w); window && window->isVisible())
            return window;
    return nullptr;
}

// The width a window needs for openbox's default theme to show its title
// whole: the title in sans bold 8, and 117 pixels beside it for the window
// icon, three buttons and the edges (measured on a real X server).
inline int TitleBarNeed(const QString& title) {
    QFont font(QStringLiteral("Sans"));
    font.setPointSize(8);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + 117;
}

// The width a window needs for Qt's own Wayland title bar (Qt 6.4's
// decoration, as weston shows it) to show its title whole. The decoration
// centres the title by its width in the program's font (which the program
// sets to SystemFont), draws it 14 pixels high, and clips it between the
// window icon (35 pixels from the left) and its three buttons (77 from the
// right), 3 pixels of border each side.
inline int WaylandTitleBarNeed(const QString& title) {
    QFont drawn = toolkit::SystemFont();
    drawn.setPixelSize(14);
    const int shown = QFontMetrics(drawn).horizontalAdvance(title);
    const int centred = QFontMetrics(toolkit::SystemFont()).horizontalAdvance(title);
    return std::max(2 * shown - centred + 154, centred + 70) - 6;
}

inline bool AnyWindowOpen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

inline void CloseAllWindows() {
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    Flush();
}

}  // namespace testing_support
