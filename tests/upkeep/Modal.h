#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace upkeep {

// Acts on a modal window once it is open, from inside its event loop.
inline void WhenModalOpens(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            WhenModalOpens(act);
            return;
        }
        act(modal);
    });
}

inline void DeleteClosedWindows() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace upkeep
