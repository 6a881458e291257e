// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Launch.h"

#include <QApplication>

#include "play/frmStart.h"
#include "toolkit/Controls.h"
#include "toolkit/Window.h"

namespace app {

void SetUpProgram() {
    QApplication::setApplicationName(QString::fromLatin1(toolkit::kProgramTitle));
    // A Wayland desktop knows a window by its application id, and finds the
    // menu entry and the icon by it: a window's own icon does not reach it.
    QGuiApplication::setDesktopFileName(QStringLiteral(PONDERIX_APP_ID));
    QApplication::setWindowIcon(toolkit::AppIcon());
    // Menus and the boxes read in the forms' family, not the desktop's own.
    QApplication::setFont(toolkit::SystemFont());
}

play::frmStart* ShowStartWindow(play::Module1& state) {
    SetUpProgram();
    auto* start = new play::frmStart(state);
    start->show();
    return start;
}

}  // namespace app
