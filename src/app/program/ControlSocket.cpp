#include "app/program/ControlSocket.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

constexpr int TimeoutMs = 10'000;

QString socketPath(const QString& profileFolder)
{
    // A socket's path holds about a hundred bytes, and Qt first makes it in a subfolder.
    constexpr qsizetype LongestFolder = 80;
    if (profileFolder.toUtf8().size() <= LongestFolder)
        return profileFolder + "/control";
    const QByteArray digest = QCryptographicHash::hash(profileFolder.toUtf8(), QCryptographicHash::Sha256);
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/quorin-"
           + digest.toHex().left(16);
}

} // namespace

std::unique_ptr<QLockFile> ControlSocket::claim(const QString& profileFolder)
{
    QDir().mkpath(profileFolder);
    auto lock = std::make_unique<QLockFile>(profileFolder + "/lock");
    lock->setStaleLockTime(0);
    return lock->tryLock() ? std::move(lock) : nullptr;
}

ControlSocket::ControlSocket(const QString& profileFolder, const Handler& handler)
{
    const QString path = socketPath(profileFolder);
    QLocalServer::removeServer(path);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(path))
        qWarning("Cannot listen on %s: %s", qUtf8Printable(path), qUtf8Printable(server.errorString()));

    QObject::connect(&server, &QLocalServer::newConnection, &server, [this, handler] {
        while (QLocalSocket* peer = server.nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            QObject::connect(peer, &QLocalSocket::readyRead, peer, [peer, handler] {
                if (peer->canReadLine())
                    peer->write(handler(QJsonDocument::fromJson(peer->readLine()).object()).toUtf8() + '\n');
            });
        }
    });
}

std::optional<QString> ControlSocket::send(const QString& profileFolder, const QJsonObject& message)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath(profileFolder));
    if (!socket.waitForConnected(TimeoutMs))
        return std::nullopt;
    socket.write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(TimeoutMs))
            return std::nullopt;
    return QString::fromUtf8(socket.readLine()).trimmed();
}
