// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <filesystem>

#include "knowledge/KnowledgeBase.h"

class QLocalServer;

namespace app {

// The path that names a list, whatever path leads to it: links followed, and
// for a list that does not exist yet its folder's canonical path and its name.
std::filesystem::path CanonicalList(const std::filesystem::path& list);
// The lock beside the list (beside the file a link points to), hidden.
QString LockPathFor(const std::filesystem::path& canonicalList);

// One game per list. The game that claims a list plays on it; a game started
// later on the same list asks the running one to come to the front and ends,
// having touched nothing. A game that crashed leaves a lock that the next
// one recognises as stale and takes over.
class ListClaim : public QObject {
    Q_OBJECT
  public:
    enum class State {
        Held,           // this game plays on the list
        HeldByAnother,  // a running game has it
        Unclaimed,      // no lock could be made here (a folder that cannot be written)
    };

    explicit ListClaim(const std::filesystem::path& list = knowledge::kListFileName);
    ~ListClaim() override;

    State state() const { return state_; }
    const std::filesystem::path& list() const { return list_; }
    QString lockPath() const { return lock_.fileName(); }

    // For HeldByAnother: asks the running game to bring its front window to
    // the front, and waits for its answer. False when it did not answer in
    // time; if it has ended meanwhile, this game holds the list instead.
    bool AskRunningGameToRaise(int timeoutMs = 5000);

  signals:
    // A game started later on the same list asked this one to come forward.
    void raiseRequested();

  private:
    bool TryClaim();
    void Listen();

    std::filesystem::path list_;
    QLockFile lock_;
    QString serverName_;
    QLocalServer* server_ = nullptr;
    State state_ = State::Unclaimed;
};

}  // namespace app
