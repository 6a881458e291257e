// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QObject>
#include <memory>
#include <string>

#include "app/Launch.h"
#include "app/ListClaim.h"
#include "knowledge/StaleFiles.h"
#include "play/Module1.h"
#include "toolkit/Translation.h"
#include "toolkit/Window.h"

int main(int argc, char** argv) {
    if (const int status = app::AnswerLauncher(argc, argv); status >= 0)
        return status;
    QApplication app(argc, argv);
    // Every text from here on, the claim's box too, in the desktop's language.
    toolkit::UseDesktopLanguage();
    // Claimed before any window: a second start on the same list opens none.
    app::ListClaim claim;
    const std::string list = claim.list().string();
    const std::string lock = claim.lockPath().toStdString();
    using State = app::ListClaim::State;
    if (claim.state() == State::HeldByAnother && claim.AskRunningGameToRaise()) {
        qCInfo(app::lcClaim,
               "Ponderix already runs on %s: its window has been brought to the front.",
               list.c_str());
        return 0;
    }
    if (claim.state() == State::HeldButSilent) {
        app::SetUpProgram();
        if (!claim.AskToPlayAnyway()) {
            qCInfo(app::lcClaim,
                   "Ponderix ends without touching %s: its lock %s is held, but no game answered.",
                   list.c_str(), lock.c_str());
            return 1;
        }
        qCWarning(app::lcClaim,
                  "Ponderix plays on %s beside whatever holds its lock %s; it cannot keep a second "
                  "game off this list.",
                  list.c_str(), lock.c_str());
    } else if (claim.state() == State::Held) {
        knowledge::RemoveStaleTemporaries(claim.list());
    } else {
        qCWarning(app::lcClaim,
                  "Ponderix could not make its lock %s; it plays on, but cannot keep a second game "
                  "off this list.",
                  lock.c_str());
    }
    QObject::connect(&claim, &app::ListClaim::raiseRequested, &app,
                     [] { toolkit::RaiseFrontWindow(); });

    // The shared state lives for the whole run; the windows refer to it.
    auto state = std::make_unique<play::Module1>();
    app::ShowStartWindow(*state);
    return app.exec();
}
