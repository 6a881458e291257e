// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Launch.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "play/frmStart.h"
#include "toolkit/Controls.h"
#include "toolkit/Translation.h"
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

int AnswerLauncher(int argc, char** argv) {
    if (argc != 2)
        return -1;
    const bool language = std::strcmp(argv[1], "--language") == 0;
    if (!language && std::strcmp(argv[1], "--no-display") != 0)
        return -1;
    QCoreApplication app(argc, argv);
    const QString spoken = toolkit::UseDesktopLanguage();
    if (language) {
        std::printf("%s\n", spoken.toLocal8Bit().constData());
        return 0;
    }
    const QString text = toolkit::Tr(
        "Launcher",
        "Ponderix needs a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set.");
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    return 1;
}

play::frmStart* ShowStartWindow(play::Module1& state) {
    SetUpProgram();
    auto* start = new play::frmStart(state);
    start->show();
    return start;
}

}  // namespace app
