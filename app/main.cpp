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
    if (claim.state() == app::ListClaim::State::HeldByAnother) {
        const std::string list = claim.list().string();
        if (claim.AskRunningGameToRaise()) {
            std::cerr << "Ponderix already runs on " << list
                      << ": its window has been brought to the front.\n";
            return 0;
        }
        if (claim.state() != app::ListClaim::State::Held) {
            std::cerr << "Ponderix already runs on " << list
                      << " but did not answer; this one ends without touching it.\n";
            return 1;
        }
    }
    if (claim.state() == app::ListClaim::State::Held)
        knowledge::RemoveStaleTemporaries(claim.list());
    else
        std::cerr << "Ponderix could not make its lock " << claim.lockPath().toStdString()
                  << "; it plays on, but cannot keep a second game off this list.\n";
    QObject::connect(&claim, &app::ListClaim::raiseRequested, &app,
                     [] { toolkit::RaiseFrontWindow(); });

    // The shared state lives for the whole run; the windows refer to it.
    auto state = std::make_unique<play::Module1>();
    app::ShowStartWindow(*state);
    return app.exec();
}
