#pragma once

#include <QJsonObject>
#include <QLocalServer>
#include <QLockFile>

#include <functional>
#include <optional>

/// Keeps a profile to one running application, and lets later starts pass it a message.
/// Only the profile's owner can connect.
class ControlSocket {
public:
    /// Answers a message with a problem, or with the empty text.
    using Handler = std::function<QString(const QJsonObject& message)>;

    /// Holds the profile for as long as the result lives; none when another process runs on it. A lock left
    /// by another machine holds only while an application answers on the profile.
    static std::unique_ptr<QLockFile> claim(const QString& profileFolder);
    /// Who holds the profile's lock, as "process 12 of quorin on host"; the empty text when no lock is found.
    static QString lockHolder(const QString& profileFolder);
    /// What keeps the folder from holding a profile, in a line that names it; the empty text when nothing
    /// does.
    static QString problemWith(const QString& profileFolder);

    ControlSocket(const QString& profileFolder, const Handler& handler);

    /// The running application's answer; none when it cannot be reached. Blocks, so it is for other
    /// processes.
    static std::optional<QString> send(const QString& profileFolder, const QJsonObject& message);

private:
    QLocalServer server;
};
