#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Finding and driving the program's windows from a test.
namespace testing_support {

// Acts on a modal window or box once it is open, from inside its event loop,
// and first makes it the active window, as a window manager would.
inline void WhenModalOpens(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            WhenModalOpens(act);
            return;
        }
        QApplication::setActiveWindow(modal);
        act(modal);
    });
}

// Runs what is pending and deletes the windows that have closed.
inline void Flush() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <typename W>
W* OpenWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<W*>(w); window && window->isVisible())
            return window;
    return nullptr;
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
