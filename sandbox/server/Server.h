#pragma once

#include "sandbox/server/Request.h"

#include <QRegularExpression>

#include <optional>
#include <vector>

namespace sandbox {

using Handler = std::function<Reply(Request&)>;

/// The reply that the handler returns or throws.
Reply run(const Handler& handler, Request& request);

/// The paths that the sandbox knows, and the settings that an application needs to use them.
class Server {
public:
    /// Runs every Topic.
    Server();

    /// Answers a path, for any method. In the path "{name}" stands for one segment or a part of it, which
    /// becomes a parameter, and "*" for anything. A path has one handler: a second ends the program.
    void on(const QString& path, Handler handler);
    /// Answers with a data file: a ".json" file as the envelope's result, a ".html" file as a page.
    void serve(const QString& path, const QString& dataFile);
    /// Answers each path with a plain success.
    void accept(const QStringList& paths);
    /// Adds "section/name" to the application's settings. The value may hold {{address}} or {{other}}.
    void setting(const QString& key, const QString& value) { offeredSettings[key] = value; }

    const QMap<QString, QString>& settings() const { return offeredSettings; }
    /// Nothing when the path is unknown.
    std::optional<Reply> answer(Request& request) const;

private:
    const Handler* handlerFor(Request& request) const;

    std::map<QString, Handler> handlers;
    std::vector<std::pair<QRegularExpression, Handler>> patterns;
    QMap<QString, QString> offeredSettings;
};

/// A group of handlers. Defining one, in any file below sandbox/, adds it to every sandbox:
///
///     const Topic hospitals([](Server& server) {
///         server.on("V2.0/hospital/list.html", [](Request& r) { return ok(r.list("guide/hospitals.json"));
///         });
///     });
class Topic {
public:
    explicit Topic(void (*install)(Server&));
};

} // namespace sandbox
