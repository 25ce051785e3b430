#include "Common/http/Address.h"

#include "platform/core/Runtime.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

struct Location {
    const char* host;
    const char* prefix = "";
};

Location locationOf(Base base)
{
    // clang-format off
    switch (base) {
    case Base::Main:         return {"main", "V2.0/"};
    case Base::MainRoot:     return {"main"};
    case Base::Hospital:     return {"main", "hos/"};
    case Base::Examination:  return {"main", "hos/examine/"};
    case Base::Plan:         return {"main", "hos/departhealthplan/"};
    case Base::H5:           return {"main", "h5/"};
    case Base::User:         return {"user", "V2.0/"};
    case Base::UserTest:     return {"user_test", "userapi_test/V2.0/"};
    case Base::App:          return {"app", "V2.0/"};
    case Base::AppRoot:      return {"app"};
    case Base::Second:       return {"second", "V2.0/"};
    case Base::SecondRoot:   return {"second"};
    case Base::Data:         return {"data", "api/"};
    case Base::DataPlatform: return {"data_platform"};
    case Base::BoxAuthTest:  return {"box_auth_test"};
    case Base::Portal:       return {"portal"};
    case Base::AdServer:     return {"ad_server"};
    case Base::StaticWeb:    return {"static_web"};
    case Base::Image:        return {"image"};
    case Base::Download:     return {"download"};
    case Base::Interception: return {"interception"};
    }
    // clang-format on
    Q_UNREACHABLE();
}

QString withClosingSlash(const QString& address)
{
    return address.endsWith('/') ? address : address + '/';
}

bool isSameOrigin(const QUrl& url, const QUrl& other)
{
    const int usualPort = url.scheme() == "https" ? 443 : 80;
    return url.isValid() && !url.host().isEmpty() && url.scheme() == other.scheme()
           && url.host() == other.host() && url.port(usualPort) == other.port(usualPort);
}

} // namespace

QString Address::base(Base base)
{
    const auto [name, prefix] = locationOf(base);
    const QString host = configuration().value(QString("hosts/") + name);
    return withClosingSlash(host.isEmpty() ? configuration().value("hosts/default") : host) + prefix;
}

QString Address::make(Base from, const QString& path, const Parameters& parameters)
{
    return withQuery(base(from) + path, parameters);
}

QString Address::withQuery(const QString& address, const Parameters& parameters)
{
    if (parameters.isEmpty() || address.isEmpty())
        return address;
    QString head = address.section('#', 0, 0);
    const QString fragment = address.mid(head.size());
    if (!head.contains('?'))
        head += '?';
    else if (!head.endsWith('?') && !head.endsWith('&'))
        head += '&';
    return head + encodedQuery(parameters) + fragment;
}

QString Address::encode(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString Address::escape(const QString& address)
{
    // Qt escapes every percent sign, even one that it is told to leave.
    static const QRegularExpression escapedTwice("%25([0-9A-Fa-f]{2})");
    return QString::fromLatin1(QUrl::toPercentEncoding(address.trimmed(), ":/?#[]@!$&'()*+,;="))
        .replace(escapedTwice, "%\\1");
}

QString Address::partner(const QString& name, const QString& path, const Parameters& parameters)
{
    const QString root = configuration().value("partners/" + name);
    if (root.isEmpty())
        return {};
    if (path.isEmpty())
        return withQuery(root, parameters);
    return withQuery(withClosingSlash(root) + path.mid(path.startsWith('/') ? 1 : 0), parameters);
}

bool Address::isOperatorHost(const QUrl& url)
{
    return std::ranges::any_of(configuration().names("hosts"), [&](const QString& name) {
        return name != "trusted" && isSameOrigin(url, QUrl(configuration().value("hosts/" + name)));
    });
}

bool Address::isTrustedHost(const QUrl& url)
{
    return isOperatorHost(url)
           || std::ranges::any_of(configuration().list("hosts/trusted"), [&](const QString& host) {
                  return isSameOrigin(url, QUrl(host.contains("://") ? host : "https://" + host));
              });
}

QString configuredKey(const QString& name)
{
    return configuration().value("keys/" + name);
}
