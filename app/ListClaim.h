// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <filesystem>
#include <string>

#include "knowledge/KnowledgeBase.h"

class QSocketNotifier;
class QWidget;

namespace app {

// What the claim tells a person who runs the game from a terminal.
Q_DECLARE_LOGGING_CATEGORY(lcClaim)

// A descriptor of the claim's own, closed when it goes.
class Fd {
  public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Fd& operator=(Fd&& other) noexcept;
    ~Fd();

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// The path that names a list, whatever path leads to it: links followed, and
// for a list that does not exist yet its folder's canonical path and its name.
std::filesystem::path CanonicalList(const std::filesystem::path& list);
// The lock beside the list (beside the file a link points to), hidden.
QString LockPathFor(const std::filesystem::path& canonicalList);

// The kernel's lock (flock) on the file at path, made if it is missing. The
// kernel gives it back when its descriptor closes, however the process ends,
// so what the file holds means nothing. Unmade when no lock can be had there:
// a link (never followed), not a regular file, no file and a folder that
// cannot be written, or a file system without locks.
enum class LockOutcome { Taken, HeldByAnother, Unmade };
struct Lock {
    LockOutcome outcome = LockOutcome::Unmade;
    Fd fd;                  // open and locked when Taken
    bool writable = false;  // Taken on a file this user may write
};
Lock TakeLock(const std::string& path);

// The folder for the game's socket, the player's own: xdgRuntimeDir when it
// is a folder of this user's that no one else may write; else
// fallbackBase/ponderix-<uid>, made for this user alone (mode 0700) and
// checked to be just that. Empty when neither is: the game then plays
// without a socket.
std::string PrivateRuntimeFolder(const char* xdgRuntimeDir,
                                 const std::string& fallbackBase = "/tmp");
// The socket of the game that holds the list, in the player's runtime folder;
// empty when there is none fit for it.
std::string SocketPathFor(const std::filesystem::path& canonicalList);
// Whether the process at the other end of a Unix socket runs as this user.
bool PeerIsThisUser(int socket);

// One game per list. The game that claims a list plays on it; a game started
// later on the same list asks the running one to come to the front and ends,
// having touched nothing. A lock whose holder does not answer is the
// player's to judge (AskToPlayAnyway).
class ListClaim : public QObject {
    Q_OBJECT
  public:
    enum class State {
        Held,           // this game plays on the list
        HeldByAnother,  // something holds the lock; not yet asked
        HeldButSilent,  // something holds the lock, and no game answered
        Unclaimed,      // this game plays unguarded: no lock could be made, or the player chose to
    };

    explicit ListClaim(const std::filesystem::path& list = knowledge::kListFileName);
    ~ListClaim() override;

    State state() const { return state_; }
    const std::filesystem::path& list() const { return list_; }
    QString lockPath() const { return QString::fromStdString(lockFile_); }

    // For HeldByAnother: asks the running game to bring its front window to
    // the front, and waits for its answer. False when it did not answer in
    // time (HeldButSilent), or when it ended meanwhile and this game holds
    // the list instead (Held).
    bool AskRunningGameToRaise(int timeoutMs = 2000);

    // For HeldButSilent: tells the player that the lock is held but no game
    // answers, and asks whether to play on this list anyway. Yes plays
    // unguarded (Unclaimed); No, the default, is the player's quit.
    bool AskToPlayAnyway(QWidget* parent = nullptr);

  signals:
    // A game started later on the same list asked this one to come forward.
    void raiseRequested();

  private:
    LockOutcome TryClaim();
    void Listen();
    void Accept();

    std::filesystem::path list_;
    std::string lockFile_;
    std::string socketPath_;
    Fd lock_;
    Fd listener_;
    QSocketNotifier* door_ = nullptr;  // the listener's
    int callers_ = 0;                  // games at the door now
    State state_ = State::Unclaimed;
};

}  // namespace app
