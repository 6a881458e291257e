#include "app/Launch.h"

#include <QApplication>

#include "play/frmStart.h"
#include "toolkit/Controls.h"
#include "toolkit/Window.h"

namespace app {

play::frmStart* ShowStartWindow(play::Module1& state) {
    QApplication::setApplicationName(QStringLiteral("Ponderix"));
    QApplication::setWindowIcon(toolkit::AppIcon());
    // Menus and the boxes read in the forms' family, not the desktop's own.
    QApplication::setFont(toolkit::SystemFont());
    auto* start = new play::frmStart(state);
    start->show();
    return start;
}

}  // namespace app
