#include "Common/http/HttpClient.h"

#include "Common/http/Address.h"
#include "Common/http/ConnectionPool.h"
#include "platform/core/Clock.h"
#include "platform/core/PendingWork.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transport.h"
#include "platform/device/Network.h"

namespace {

constexpr int MostRedirects = 10;
constexpr qint64 LargestReply = 64 << 20;

// Qt's own error texts quote the address, and with it any token in the query.
RequestError transportError(RequestError::Code code)
{
    const auto error = [code](const char* description) {
        using enum RequestError::Kind;
        // A reply too large to take is still the server's answer, and no sign of a failing network.
        const RequestError::Kind kind = code == RequestError::NoNetwork  ? NoNetwork
                                        : code == RequestError::TooLarge ? BadReply
                                                                         : Transport;
        return RequestError{.code = code, .description = description, .kind = kind};
    };
    switch (code) {
    case RequestError::BadAddress:
        return error("请求的地址无效");
    case RequestError::TimedOut:
        return error("请求超时");
    case RequestError::BadRedirect:
        return error("请求被转到了无法访问的地址");
    case RequestError::NoNetwork:
        return error("似乎已断开与互联网的连接");
    case RequestError::TooLarge:
        return error("服务器返回的数据过大");
    case RequestError::UntrustedCertificate:
        return error("此服务器的证书无效");
    default:
        return error("未能连接到服务器");
    }
}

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

/// A real server sees which network a request comes from and shares its time; the sandbox has to be told.
void describeSimulatedDevice(WireHeaders& wire)
{
    if (!configuration().isSimulated())
        return;
    const Device::Network network = Device::network();
    setHeader(wire, "X-Simulated-Wifi", network.isWifi() ? QUrl::toPercentEncoding(network.wifiName) : "-");
    setHeader(wire, "X-Simulated-Time", QByteArray::number(Clock::now().toMSecsSinceEpoch()));
}

/// One request from first to last, redirects included. Each request that it makes goes out once.
class Exchange : public QObject {
public:
    Exchange(HttpRequest request, OnResponse done, QObject* parent)
        : QObject(parent), request(std::move(request)), done(std::move(done))
    {
    }
    ~Exchange() override { dropTransfer(); }

    void start()
    {
        url = QUrl(request.url);
        deadline.start(request.deadline, {this, [this] { timedOut(); }});
        if (!isWebUrl(url))
            failSoon(RequestError::BadAddress);
        else if (!Device::network().isReachable())
            failSoon(RequestError::NoNetwork);
        else
            transmit();
    }

private:
    WireRequest wireRequest() const
    {
        WireRequest wire{.url = url,
                         .method = request.method,
                         .mayReuse = request.effect == Effect::Read
                                     && (request.method == "GET" || request.method == "HEAD"),
                         .body = request.body,
                         .largestBody = LargestReply,
                         .headersOnly = request.headersOnly};
        setHeader(wire.headers, "User-Agent", "QuorinHealth/" + appVersion().toUtf8());
        setHeader(wire.headers, "Accept-Language", "zh-Hans-CN, zh;q=0.9");
        setHeaders(wire.headers, request.headers);
        if (Address::isOperatorHost(url)) {
            setHeaders(wire.headers, request.identityHeaders);
            describeSimulatedDevice(wire.headers);
        }
        if (url.scheme() == "https")
            wire.tls = trustedTls();
        return wire;
    }

    void transmit()
    {
        transfer = shared<ConnectionPool>().open(wireRequest());
        transfer->start([this] { restartTimeout(); },
                        [this](std::optional<RequestError::Code> failure) {
                            if (failure)
                                broke(*failure);
                            else
                                answered();
                        });
        restartTimeout();
    }

    void restartTimeout()
    {
        timeout.start(request.timeout, {this, [this] { timedOut(); }});
    }

    /// Whether a server may have had the request: it was written, or a server had it and sent it on here, and
    /// may have done its work first.
    bool hasLeft() const { return redirects > 0 || (transfer && transfer->wasWritten()); }

    void timedOut() { fail(hasLeft() ? RequestError::TimedOut : RequestError::CannotConnect); }

    void broke(RequestError::Code code)
    {
        fail(code == RequestError::CannotConnect && hasLeft() ? RequestError::ConnectionLost : code);
    }

    int status() const { return transfer ? transfer->head().status : 0; }

    void answered()
    {
        const WireHead& head = transfer->head();
        if (QList{301, 302, 303, 307, 308}.contains(head.status) && !head.header("Location").isEmpty())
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
        // A form for the operator holds the token, so it is not sent again to anyone else.
        const bool leaksBody =
            !request.body.isEmpty() && Address::isOperatorHost(url) && !Address::isOperatorHost(target);
        if (++redirects > MostRedirects || !isWebUrl(target) || dropsTls || leaksBody)
            return fail(RequestError::BadRedirect);

        // Nor may an outside host have a request of its choosing made in the user's name.
        if (!Address::isOperatorHost(url))
            request.identityHeaders.clear();
        dropTransfer();
        url = target;
        transmit();
    }

    void failSoon(RequestError::Code code)
    {
        QMetaObject::invokeMethod(
            this, [this, code] { fail(code); }, Qt::QueuedConnection);
    }

    void fail(RequestError::Code code)
    {
        finish(
            {.status = status(), .url = url, .wasRedirected = redirects > 0, .error = transportError(code)});
    }

    void finish(const HttpResponse& response)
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
        // It may be in the middle of telling us; it goes once that is over.
        transfer->detach();
        transfer->deleteLater();
        transfer = nullptr;
    }

    HttpRequest request;
    OnResponse done;
    QUrl url;
    Transfer* transfer = nullptr;
    Timer timeout;
    Timer deadline;
    int redirects = 0;
    std::optional<PendingWork> pending{std::in_place};
};

} // namespace

void HttpClient::send(HttpRequest request, OnResponse done)
{
    (new Exchange(std::move(request), std::move(done), appLifetime()))->start();
}
