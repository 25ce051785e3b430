#include "platform/net/WebExchange.h"

#include "platform/core/PendingWork.h"
#include "platform/core/Runtime.h"
#include "platform/device/Network.h"
#include "platform/net/Wire.h"

namespace {

constexpr int MostRedirects = 10;

bool isWebUrl(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

/// Puts a header on the request in place of any of the same name.
void setHeader(WireHeaders& headers, const QByteArray& name, const QByteArray& value)
{
    headers.removeIf([&](const auto& each) { return each.first.compare(name, Qt::CaseInsensitive) == 0; });
    headers.append({name, value});
}

void setHeaders(WireHeaders& wire, const HttpHeaders& headers)
{
    for (auto [name, value] : headers) {
        // Values come from servers too; a line break in one would start a header of its own.
        value.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
        name.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
        setHeader(wire, name.toLatin1(), value.toUtf8());
    }
}

WebFailure failureOf(WireFailure failure)
{
    switch (failure) {
    case WireFailure::CannotConnect:
        return WebFailure::CannotConnect;
    case WireFailure::ConnectionLost:
        return WebFailure::ConnectionLost;
    case WireFailure::Untrusted:
        return WebFailure::Untrusted;
    case WireFailure::TooLarge:
        return WebFailure::TooLarge;
    }
    return WebFailure::ConnectionLost;
}

/// One request from first to last, redirects included. Each step is a transfer of its own.
class Exchange : public QObject {
public:
    Exchange(HttpRequest request, HostRules hosts, Callback<const WebResponse&> done, QObject* parent)
        : QObject(parent), request(std::move(request)), hosts(std::move(hosts)), done(std::move(done))
    {
    }
    void start()
    {
        url = QUrl(request.url);
        deadline.start(request.deadline, {this, [this] { timedOut(); }});
        if (!isWebUrl(url))
            failSoon(WebFailure::BadAddress);
        else if (!Device::network().isReachable())
            failSoon(WebFailure::NoNetwork);
        else
            transmit();
    }

private:
    WireRequest wireRequest() const
    {
        WireRequest wire{.url = url,
                         .method = request.method,
                         .body = request.body,
                         .mayReuse = request.effect == Effect::Read,
                         .keepsCookies = request.keepsCookies,
                         .largestBody = request.largestBody,
                         .headersOnly = request.headersOnly};
        setHeader(wire.headers, "User-Agent", "QuorinHealth/" + appVersion().toUtf8());
        setHeader(wire.headers, "Accept-Language", "zh-Hans-CN, zh;q=0.9");
        setHeaders(wire.headers, request.headers);
        if (hosts.isTrusted(url)) {
            setHeaders(wire.headers, request.identityHeaders);
            setHeaders(wire.headers, hosts.trustedHeaders());
        }
        return wire;
    }

    void transmit()
    {
        transfer = new WireTransfer(wireRequest());
        transfer->setParent(this);
        transfer->start([this] { restartTimeout(); },
                        [this](std::optional<WireFailure> failure) {
                            if (failure)
                                broke(*failure);
                            else
                                answered();
                        });
        // From here on the transfer is the work, once it is on the wire: waiting for its turn, it is not.
        pending.reset();
        restartTimeout();
    }

    void restartTimeout()
    {
        timeout.start(request.timeout, {this, [this] { timedOut(); }});
    }

    /// Whether a server may have had the request: it was written, or a server had it and sent it on here, and
    /// may have done its work first.
    bool hasLeft() const { return redirects > 0 || (transfer && transfer->wasWritten()); }

    void timedOut() { fail(hasLeft() ? WebFailure::TimedOut : WebFailure::CannotConnect); }

    void broke(WireFailure failure)
    {
        const WebFailure broken = failureOf(failure);
        fail(broken == WebFailure::CannotConnect && hasLeft() ? WebFailure::ConnectionLost : broken);
    }

    int status() const { return transfer ? transfer->head().status : 0; }

    void answered()
    {
        const WireHead& head = transfer->head();
        if (request.followsRedirects && QList{301, 302, 303, 307, 308}.contains(head.status)
            && !head.header("Location").isEmpty())
            return redirect(url.resolved(QUrl(QString::fromUtf8(head.header("Location")))));

        const QString type = QString::fromLatin1(head.header("Content-Type"));
        finish({.status = head.status,
                .body = transfer->takeBody(),
                .contentType = type.section(';', 0, 0).trimmed().toLower(),
                .url = url,
                .wasRedirected = redirects > 0});
    }

    void redirect(const QUrl& target)
    {
        if (status() < 307 && request.method != "HEAD") {
            request.method = "GET";
            request.body.clear();
            request.headers.removeIf(
                [](const auto& header) { return header.first.startsWith("Content-", Qt::CaseInsensitive); });
        }
        const bool dropsTls = url.scheme() == "https" && target.scheme() != "https";
        // A form for a trusted host may hold a secret, so it is not sent again to anyone else.
        const bool leaksBody = !request.body.isEmpty() && hosts.isTrusted(url) && !hosts.isTrusted(target);
        if (++redirects > MostRedirects || !isWebUrl(target) || dropsTls || leaksBody)
            return fail(WebFailure::BadRedirect);

        // Nor may an outside host have a request of its choosing made in the user's name.
        if (!hosts.isTrusted(url))
            request.identityHeaders.clear();
        dropTransfer();
        url = target;
        transmit();
    }

    void failSoon(WebFailure failure)
    {
        QMetaObject::invokeMethod(
            this, [this, failure] { fail(failure); }, Qt::QueuedConnection);
    }

    void fail(WebFailure failure)
    {
        finish({.status = status(), .url = url, .wasRedirected = redirects > 0, .failure = failure});
    }

    void finish(const WebResponse& response)
    {
        timeout.stop();
        deadline.stop();
        dropTransfer();
        deleteLater();
        pending.reset();
        done(response);
    }

    void dropTransfer()
    {
        if (!transfer)
            return;
        transfer->detach();
        // It may be in the middle of telling us; it goes once that is over.
        std::exchange(transfer, nullptr)->deleteLater();
    }

    HttpRequest request;
    const HostRules hosts;
    Callback<const WebResponse&> done;
    QUrl url;
    WireTransfer* transfer = nullptr;
    Timer timeout;
    Timer deadline;
    int redirects = 0;
    std::optional<PendingWork> pending{std::in_place};
};

} // namespace

void WebExchange::send(HttpRequest request, const HostRules& hosts, Callback<const WebResponse&> done)
{
    (new Exchange(std::move(request), hosts, std::move(done), appLifetime()))->start();
}
