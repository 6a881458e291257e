// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ListClaim.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <system_error>

namespace app {

namespace {

constexpr char kRaise[] = "raise\n";
constexpr char kRaised[] = "raised\n";

// The running game's door: a socket in the user's own runtime folder, named
// after the list so that games on other lists do not meet.
QString ServerNameFor(const std::filesystem::path& canonicalList) {
    const QByteArray key =
        QCryptographicHash::hash(QByteArray::fromStdString(canonicalList.string()),
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(20);
    const QString name = QStringLiteral("ponderix-") + QString::fromLatin1(key);
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? name : runtime + QLatin1Char('/') + name;
}

}  // namespace

std::filesystem::path CanonicalList(const std::filesystem::path& list) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(list, ec);
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : canonical;
}

QString LockPathFor(const std::filesystem::path& canonicalList) {
    // Appended rather than concatenated: GCC 12 warns falsely on "." + string.
    std::string name = ".";
    name += canonicalList.filename().string();
    name += ".lock";
    return QString::fromStdString((canonicalList.parent_path() / name).string());
}

ListClaim::ListClaim(const std::filesystem::path& list)
    : list_(CanonicalList(list)), lock_(LockPathFor(list_)), serverName_(ServerNameFor(list_)) {
    // Held for the whole run: never stale by age, only when its game is gone.
    lock_.setStaleLockTime(0);
    if (TryClaim())
        return;
    state_ = lock_.error() == QLockFile::LockFailedError ? State::HeldByAnother : State::Unclaimed;
}

ListClaim::~ListClaim() {
    if (server_)
        server_->close();
}

bool ListClaim::TryClaim() {
    if (!lock_.tryLock(0))
        return false;
    state_ = State::Held;
    Listen();
    return true;
}

void ListClaim::Listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a game that crashed; the lock says none is listening.
    QLocalServer::removeServer(serverName_);
    if (!server_->listen(serverName_))
        return;  // the game plays on; a later one then cannot raise it
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = server_->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (!peer->canReadLine() && peer->bytesAvailable() < 64)
                    return;
                const bool raise = peer->readLine(64) == kRaise;
                if (raise) {
                    emit raiseRequested();
                    peer->write(kRaised);
                }
                peer->disconnectFromServer();
            });
        }
    });
}

bool ListClaim::AskRunningGameToRaise(int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    auto left = [&] { return std::max<int>(0, timeoutMs - static_cast<int>(clock.elapsed())); };
    while (left() > 0) {
        QLocalSocket socket;
        socket.connectToServer(serverName_);
        if (socket.waitForConnected(left())) {
            socket.write(kRaise);
            socket.waitForBytesWritten(left());
            while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState &&
                   socket.waitForReadyRead(left())) {
            }
            return socket.readLine(64) == kRaised;
        }
        // The running game may not listen yet, or may have ended just now.
        if (TryClaim())
            return false;
        QThread::msleep(50);
    }
    return false;
}

}  // namespace app
