#include <QApplication>
#include <memory>

#include "app/Launch.h"
#include "play/Module1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The shared state lives for the whole run; the windows refer to it.
    auto state = std::make_unique<play::Module1>();
    app::ShowStartWindow(*state);
    return app.exec();
}
