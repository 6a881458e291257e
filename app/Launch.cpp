#include "app/Launch.h"

#include <QApplication>

#include "play/frmStart.h"
#include "toolkit/Window.h"

namespace app {

play::frmStart* ShowStartWindow(play::Module1& state) {
    QApplication::setApplicationName(QStringLiteral("Ponderix"));
    QApplication::setWindowIcon(toolkit::AppIcon());
    auto* start = new play::frmStart(state);
    start->show();
    return start;
}

}  // namespace app
