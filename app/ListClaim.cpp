// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ListClaim.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "knowledge/Messages.h"
#include "toolkit/Boxes.h"
#include "toolkit/Translation.h"
#include "toolkit/Window.h"

namespace app {

Q_LOGGING_CATEGORY(lcClaim, "ponderix.claim")

namespace {

constexpr char kRaise[] = "raise\n";
constexpr char kRaised[] = "raised\n";
// No line of the door's talk is longer; a caller that sends more is let go.
constexpr size_t kLongestLine = 16;
// How long a caller may take over its line, and how many may wait at once:
// nothing that connects can hold the game up.
constexpr int kCallerPatienceMs = 1000;
constexpr int kMostCallers = 8;
constexpr int kRetryMs = 50;

std::filesystem::path LockFileFor(const std::filesystem::path& canonicalList) {
    // Appended rather than concatenated: GCC 12 warns falsely on "." + string.
    std::string name = ".";
    name += canonicalList.filename().string();
    name += ".lock";
    return canonicalList.parent_path() / name;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A folder of this user's that no one else may write; exactly mode 0700 when
// the game made it itself.
bool IsOwnFolder(const struct stat& folder, bool madeHere) {
    if (!S_ISDIR(folder.st_mode) || folder.st_uid != ::geteuid())
        return false;
    return madeHere ? (folder.st_mode & 07777) == 0700
                    : (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool AddressOf(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

Fd ConnectTo(const std::string& path) {
    sockaddr_un address;
    if (!AddressOf(path, address))
        return Fd();
    Fd door(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!door ||
        ::connect(door.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return Fd();
    return door;
}

// Asks the game behind door to come forward; true once it says it has.
bool AskThrough(int door, const QDeadlineTimer& deadline) {
    const size_t length = sizeof kRaise - 1;
    if (::send(door, kRaise, length, MSG_NOSIGNAL) != static_cast<ssize_t>(length))
        return false;
    std::string line;
    while (line.size() < kLongestLine && line.find('\n') == std::string::npos) {
        pollfd wait = {door, POLLIN, 0};
        const int ready = ::poll(&wait, 1, static_cast<int>(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char piece[kLongestLine];
        const ssize_t got = ::recv(door, piece, kLongestLine - line.size(), 0);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (got <= 0)
            return false;
        line.append(piece, static_cast<size_t>(got));
    }
    return line == kRaised;
}

// A game that knocked at the door: its one short line is read as it comes,
// answered, and the caller let go, all within a second.
class Caller : public QObject {
  public:
    Caller(Fd fd, ListClaim* claim, int& callers)
        : QObject(claim), fd_(std::move(fd)), claim_(claim), callers_(callers) {
        ++callers_;
        notifier_ = new QSocketNotifier(fd_.get(), QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
        QTimer::singleShot(kCallerPatienceMs, this, [this] { Done(); });
    }
    ~Caller() override {
        delete notifier_;  // before its descriptor closes
        --callers_;
    }

  private:
    void Read() {
        char piece[kLongestLine];
        const ssize_t got = ::recv(fd_.get(), piece, kLongestLine - line_.size(), 0);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (got <= 0)
            return Done();
        line_.append(piece, static_cast<size_t>(got));
        if (line_.find('\n') == std::string::npos && line_.size() < kLongestLine)
            return;
        if (line_ == kRaise) {
            emit claim_->raiseRequested();
            ::send(fd_.get(), kRaised, sizeof kRaised - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        Done();
    }
    void Done() {
        notifier_->setEnabled(false);
        deleteLater();
    }

    Fd fd_;
    ListClaim* claim_;
    int& callers_;
    QSocketNotifier* notifier_ = nullptr;
    std::string line_;
};

}  // namespace

Fd& Fd::operator=(Fd&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

Fd::~Fd() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::filesystem::path CanonicalList(const std::filesystem::path& list) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(list, ec);
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : canonical;
}

QString LockPathFor(const std::filesystem::path& canonicalList) {
    return QString::fromStdString(LockFileFor(canonicalList).string());
}

Lock TakeLock(const std::string& path) {
    // A few rounds at most: see the end of the loop.
    for (int round = 0; round < 3; ++round) {
        Lock lock;
        // Never through a link; O_NONBLOCK, so that a named pipe put in the
        // lock's place cannot hold the game at its open.
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
        lock.writable = fd >= 0;
        // Another user's lock file, or one in a folder that became read-only:
        // a descriptor for reading locks all the same.
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == EISDIR))
            fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return lock;
        lock.fd = Fd(fd);
        struct stat opened;
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode))
            return Lock();
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // ENOLCK and the like: a file system that keeps no locks.
            return Lock{errno == EWOULDBLOCK ? LockOutcome::HeldByAnother : LockOutcome::Unmade,
                        Fd(), false};
        }
        // A game that ended removes its lock file as it lets go; a lock taken
        // on the file it removed guards nothing, so take the one there now.
        struct stat named;
        if (::lstat(path.c_str(), &named) == 0 && SameFile(named, opened)) {
            lock.outcome = LockOutcome::Taken;
            return lock;
        }
    }
    return Lock();
}

std::string PrivateRuntimeFolder(const char* xdgRuntimeDir, const std::string& fallbackBase) {
    struct stat folder;
    if (xdgRuntimeDir && xdgRuntimeDir[0] == '/') {
        if (::stat(xdgRuntimeDir, &folder) == 0 && IsOwnFolder(folder, false))
            return xdgRuntimeDir;
        qCWarning(lcClaim,
                  "XDG_RUNTIME_DIR (%s) is not a folder of this user's alone; the game's socket "
                  "goes elsewhere.",
                  xdgRuntimeDir);
    }
    const std::string own = fallbackBase + "/ponderix-" + std::to_string(::geteuid());
    // Whatever stands there is checked, even when made just now: a folder
    // another user made first under this name, or a link, is never used.
    if ((::mkdir(own.c_str(), 0700) == 0 || errno == EEXIST) &&
        ::lstat(own.c_str(), &folder) == 0 && IsOwnFolder(folder, true))
        return own;
    qCWarning(lcClaim,
              "%s is not a folder of this user's alone (mode 0700); games on one list cannot "
              "reach each other.",
              own.c_str());
    return std::string();
}

std::string SocketPathFor(const std::filesystem::path& canonicalList) {
    const std::string folder = PrivateRuntimeFolder(std::getenv("XDG_RUNTIME_DIR"));
    if (folder.empty())
        return folder;
    // Named after the list, so that games on other lists do not meet.
    const QByteArray key =
        QCryptographicHash::hash(QByteArray::fromStdString(canonicalList.string()),
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(20);
    const std::string path = folder + "/ponderix-" + key.toStdString();
    sockaddr_un address;
    if (AddressOf(path, address))
        return path;
    qCWarning(lcClaim,
              "%s is too long a name for a socket; games on one list cannot reach each other.",
              path.c_str());
    return std::string();
}

bool PeerIsThisUser(int socket) {
    struct ucred peer = {};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::geteuid();
}

ListClaim::ListClaim(const std::filesystem::path& list)
    : list_(CanonicalList(list)),
      lockFile_(LockFileFor(list_).string()),
      socketPath_(SocketPathFor(list_)) {
    switch (TryClaim()) {
        case LockOutcome::Taken:
            break;
        case LockOutcome::HeldByAnother:
            state_ = State::HeldByAnother;
            break;
        case LockOutcome::Unmade:
            state_ = State::Unclaimed;
            break;
    }
}

ListClaim::~ListClaim() {
    // Notifiers go before the descriptors they watch.
    delete door_;
    qDeleteAll(findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly));
    if (state_ != State::Held)
        return;
    if (listener_)
        ::unlink(socketPath_.c_str());
    // The folder is left as the game found it. Only the file still locked
    // goes; the lock itself goes as its descriptor closes.
    struct stat held;
    struct stat named;
    if (::fstat(lock_.get(), &held) == 0 && ::lstat(lockFile_.c_str(), &named) == 0 &&
        SameFile(held, named))
        ::unlink(lockFile_.c_str());
}

LockOutcome ListClaim::TryClaim() {
    Lock lock = TakeLock(lockFile_);
    if (lock.outcome != LockOutcome::Taken)
        return lock.outcome;
    lock_ = std::move(lock.fd);
    state_ = State::Held;
    // The holder's process, for a person who looks; the claim never reads it.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (lock.writable && ::ftruncate(lock_.get(), 0) == 0 &&
        ::pwrite(lock_.get(), pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
        qCWarning(lcClaim, "Ponderix could not write its process number into %s.",
                  lockFile_.c_str());
    Listen();
    return LockOutcome::Taken;
}

void ListClaim::Listen() {
    sockaddr_un address;
    if (!AddressOf(socketPath_, address))
        return;  // no private folder: the game plays on; a later one cannot raise it
    // A socket left by a game that crashed: the lock says that none listens
    // on it. Nothing but a socket is removed.
    struct stat old;
    if (::lstat(socketPath_.c_str(), &old) == 0 && S_ISSOCK(old.st_mode))
        ::unlink(socketPath_.c_str());
    Fd listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const bool bound =
        listener &&
        ::bind(listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (!bound || ::listen(listener.get(), kMostCallers) != 0) {
        qCWarning(lcClaim,
                  "Ponderix cannot listen at %s (%s); a second start cannot bring this game to "
                  "the front.",
                  socketPath_.c_str(), std::strerror(errno));
        if (bound)
            ::unlink(socketPath_.c_str());
        return;
    }
    listener_ = std::move(listener);
    door_ = new QSocketNotifier(listener_.get(), QSocketNotifier::Read, this);
    connect(door_, &QSocketNotifier::activated, this, [this] { Accept(); });
}

void ListClaim::Accept() {
    for (;;) {
        Fd caller(::accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!caller) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;  // none waits now
        }
        if (!PeerIsThisUser(caller.get())) {
            qCWarning(lcClaim, "A process of another user called at %s; Ponderix ignores it.",
                      socketPath_.c_str());
            continue;
        }
        if (callers_ < kMostCallers)
            new Caller(std::move(caller), this, callers_);
    }
}

bool ListClaim::AskRunningGameToRaise(int timeoutMs) {
    if (state_ != State::HeldByAnother)
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    do {
        if (const Fd door = ConnectTo(socketPath_)) {
            // Only a game of this user's is believed: in a private folder any
            // other is out of place.
            if (!PeerIsThisUser(door.get())) {
                qCWarning(lcClaim,
                          "A process of another user listens at %s; Ponderix does not believe it.",
                          socketPath_.c_str());
                break;
            }
            if (AskThrough(door.get(), deadline))
                return true;
        }
        // The game that holds the list may not listen yet, or may have ended
        // just now.
        if (TryClaim() == LockOutcome::Taken)
            return false;
    } while (!deadline.hasExpired() &&
             ::poll(nullptr, 0,
                    static_cast<int>(std::min<qint64>(kRetryMs, deadline.remainingTime()))) >= 0);
    state_ = State::HeldButSilent;
    return false;
}

bool ListClaim::AskToPlayAnyway(QWidget* parent) {
    const std::filesystem::path lock(lockFile_);
    // The names are the file system's, in the locale's encoding.
    const QString text =
        toolkit::Tr(knowledge::LockHeldText(lock.filename().string(), lock.parent_path().string()));
    if (toolkit::MsgBox(parent, text, toolkit::Icon::Warning, toolkit::Buttons::YesNoDefaultNo,
                        QString::fromLatin1(toolkit::kProgramTitle)) != toolkit::Answer::Yes)
        return false;
    state_ = State::Unclaimed;
    return true;
}

}  // namespace app
