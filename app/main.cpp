#include <QApplication>
#include <memory>

#include "play/Module1.h"
#include "play/frmStart.h"
#include "toolkit/Window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ponderix"));
    QApplication::setWindowIcon(toolkit::AppIcon());

    // The shared state lives for the whole run; the windows refer to it.
    auto state = std::make_unique<play::Module1>();
    auto* start = new play::frmStart(*state);
    start->show();
    return app.exec();
}
