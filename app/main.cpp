// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QObject>
#include <iostream>
#include <memory>

#include "app/Launch.h"
#include "app/ListClaim.h"
#include "knowledge/StaleFiles.h"
#include "play/Module1.h"
#include "toolkit/Window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Claimed before any window: a second start on the same list opens none.
    app::ListClaim claim;
    const std::string list = claim.list().string();
    const std::string lock = claim.lockPath().toStdString();
    using State = app::ListClaim::State;
    if (claim.state() == State::HeldByAnother && claim.AskRunningGameToRaise()) {
        std::cerr << "Ponderix already runs on " << list
                  << ": its window has been brought to the front.\n";
        return 0;
    }
    if (claim.state() == State::HeldButSilent) {
        app::SetUpProgram();
        if (!claim.AskToPlayAnyway()) {
            std::cerr << "Ponderix ends without touching " << list << ": its lock " << lock
                      << " is held, but no game answered.\n";
            return 1;
        }
        std::cerr << "Ponderix plays on " << list << " beside whatever holds its lock " << lock
                  << "; it cannot keep a second game off this list.\n";
    } else if (claim.state() == State::Held) {
        knowledge::RemoveStaleTemporaries(claim.list());
    } else {
        std::cerr << "Ponderix could not make its lock " << lock
                  << "; it plays on, but cannot keep a second game off this list.\n";
    }
    QObject::connect(&claim, &app::ListClaim::raiseRequested, &app,
                     [] { toolkit::RaiseFrontWindow(); });

    // The shared state lives for the whole run; the windows refer to it.
    auto state = std::make_unique<play::Module1>();
    app::ShowStartWindow(*state);
    return app.exec();
}
