#include "app/program/ControlSocket.h"

#include "platform/core/Runtime.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>

#include <unistd.h>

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

QString lockPath(const QString& profileFolder)
{
    return profileFolder + "/lock";
}

/// Qt asks whether the holder still lives only on its own machine; elsewhere it cannot know.
bool isFromAnotherMachine(const QLockFile& lock)
{
    QString host;
    return lock.getLockInfo(nullptr, &host, nullptr) && host != QSysInfo::machineHostName();
}

bool answers(const QString& profileFolder)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath(profileFolder));
    return socket.waitForConnected(TimeoutMs);
}

} // namespace

std::unique_ptr<QLockFile> ControlSocket::claim(const QString& profileFolder)
{
    makeOwnerOnlyFolder(profileFolder);
    const QString path = lockPath(profileFolder);
    auto lock = std::make_unique<QLockFile>(path);
    // A lock is never stale by its age alone: an application may run for weeks.
    lock->setStaleLockTime(0);
    if (!lock->tryLock()) {
        // As in a profile copied from a machine where the application was killed.
        const bool isStale = isFromAnotherMachine(*lock) && !answers(profileFolder);
        if (!isStale || !lock->removeStaleLockFile() || !lock->tryLock())
            return nullptr;
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return lock;
}

QString ControlSocket::lockHolder(const QString& profileFolder)
{
    qint64 process = 0;
    QString host;
    QString application;
    if (!QLockFile(lockPath(profileFolder)).getLockInfo(&process, &host, &application))
        return {};
    return QString("process %1 of %2 on %3")
        .arg(process)
        .arg(application.isEmpty() ? "an application" : application,
             host == QSysInfo::machineHostName() ? "this machine" : host);
}

QString ControlSocket::problemWith(const QString& profileFolder)
{
    const QString named = "the profile " + profileFolder;
    if (const QFileInfo folder(profileFolder); folder.exists() && !folder.isDir())
        return named + " is a file, not a folder";
    if (!QDir().mkpath(profileFolder))
        return named + " cannot be made";
    // A file, written and flushed, shows whether the folder takes one.
    QByteArray probe = QDir(profileFolder).filePath(".probe-XXXXXX").toLocal8Bit();
    const int descriptor = mkstemp(probe.data());
    int problem = descriptor < 0 ? errno : 0;
    if (descriptor >= 0) {
        const char byte = 0;
        if (write(descriptor, &byte, 1) != 1 || fsync(descriptor) != 0)
            problem = errno;
        close(descriptor);
        unlink(probe.constData());
    }
    switch (problem) {
    case 0:
        return {};
    case EROFS:
    case EACCES:
    case EPERM:
        return named + " is read-only";
    case ENOSPC:
    case EDQUOT:
        return named + " is on a full disk";
    default:
        return named + " cannot be written: " + QString::fromLocal8Bit(strerror(problem));
    }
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
