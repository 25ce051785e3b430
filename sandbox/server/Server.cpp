#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

/// Filled before main() begins and only read afterwards.
std::vector<void (*)(Server&)>& topics()
{
    static std::vector<void (*)(Server&)> installers;
    return installers;
}

QRegularExpression patternFor(const QString& path)
{
    static const QRegularExpression placeholder(R"(\\\{(\w+)\\\})");
    const QString pattern =
        QRegularExpression::escape(path).replace("\\*", ".*").replace(placeholder, "(?<\\1>[^/]+)");
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

} // namespace

Reply run(const Handler& handler, Request& request)
{
    try {
        return handler(request);
    } catch (const Reply& early) {
        return early;
    }
}

Topic::Topic(void (*install)(Server&))
{
    topics().push_back(install);
}

Server::Server()
{
    setting("hosts/default", "{{address}}");
    for (const auto install : topics())
        install(*this);
}

void Server::on(const QString& path, Handler handler)
{
    const QString key = normalisedPath(path);
    if (!handlers.emplace(key, handler).second)
        qFatal("sandbox: the path %s is registered twice; keep one handler", qPrintable(key));
    if (key.contains('{') || key.contains('*'))
        patterns.emplace_back(patternFor(key), handler);
}

void Server::serve(const QString& path, const QString& dataFile)
{
    on(path, [dataFile](Request& r) {
        return dataFile.endsWith(".html") ? html(r.file(dataFile)) : ok(r.data(dataFile));
    });
}

void Server::accept(const QStringList& paths)
{
    for (const QString& path : paths)
        on(path, [](Request&) { return ok(); });
}

std::optional<Reply> Server::answer(Request& request) const
{
    const Handler* handler = handlerFor(request);
    return handler ? std::optional(run(*handler, request)) : std::nullopt;
}

const Handler* Server::handlerFor(Request& request) const
{
    if (const auto exact = handlers.find(request.path); exact != handlers.end())
        return &exact->second;
    for (const auto& [pattern, handler] : patterns) {
        const auto match = pattern.match(request.path);
        if (!match.hasMatch())
            continue;
        for (const QString& name : pattern.namedCaptureGroups())
            if (!name.isEmpty())
                request.parameters.prepend({name, match.captured(name)});
        return &handler;
    }
    return nullptr;
}

} // namespace sandbox
