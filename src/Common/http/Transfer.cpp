#include "Common/http/Transfer.h"

#include "Common/http/ConnectionPool.h"

#include <QNetworkCookie>
#include <QSslSocket>

#include <algorithm>

namespace {

/// A head larger than this is no server's.
constexpr qsizetype LargestHead = 64 << 10;

bool named(const QByteArray& name, const QByteArray& wanted)
{
    return name.compare(wanted, Qt::CaseInsensitive) == 0;
}

/// The host as the Host header names it, with the port unless it is the scheme's own.
QByteArray hostOf(const QUrl& url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    const int defaultPort = url.scheme() == "https" ? 443 : 80;
    if (url.port(defaultPort) != defaultPort)
        host += ':' + QByteArray::number(url.port());
    return host;
}

bool hasToken(const QByteArray& value, const QByteArray& token)
{
    return std::ranges::any_of(value.split(','),
                               [&](const QByteArray& each) { return named(each.trimmed(), token); });
}

enum class Coding { None, Chunked, Unknown };

/// How the body is framed on the wire. Chunks are the one coding that we undo; a body coded otherwise, even
/// inside chunks, could only be handed on as if it were the body itself.
Coding transferCoding(const WireHead& head)
{
    QList<QByteArray> codings;
    for (const QByteArray& field : head.all("Transfer-Encoding"))
        for (const QByteArray& each : field.split(','))
            if (const QByteArray coding = each.trimmed().toLower(); !coding.isEmpty() && coding != "identity")
                codings << coding;
    if (codings.isEmpty())
        return Coding::None;
    return codings == QList<QByteArray>{"chunked"} ? Coding::Chunked : Coding::Unknown;
}

/// Stands for a length that leaves the end of the body in doubt.
constexpr qint64 InDoubt = -1;

/// The length of the body as the reply declares it, if it does: a plain count, the same in each
/// Content-Length. Anything else would let us take a part of the body, or the start of something else, for
/// the whole.
std::optional<qint64> declaredLength(const WireHead& head)
{
    std::optional<qint64> length;
    for (const QByteArray& field : head.all("Content-Length"))
        for (const QByteArray& each : field.split(',')) {
            const QByteArray digits = each.trimmed();
            bool isNumber =
                !digits.isEmpty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
            const qint64 count = isNumber ? digits.toLongLong(&isNumber) : InDoubt;
            if (!isNumber || (length && *length != count))
                return InDoubt;
            length = count;
        }
    return length;
}

} // namespace

QByteArray WireHead::header(const QByteArray& name) const
{
    for (const auto& [each, value] : headers)
        if (named(each, name))
            return value;
    return {};
}

QList<QByteArray> WireHead::all(const QByteArray& name) const
{
    QList<QByteArray> values;
    for (const auto& [each, value] : headers)
        if (named(each, name))
            values << value;
    return values;
}

Transfer::Transfer(ConnectionPool& pool, QTcpSocket* socket, bool isNew, WireRequest request)
    : pool(pool), socket(socket), isNew(isNew), request(std::move(request))
{
    socket->setParent(this);
}

Transfer::~Transfer()
{
    if (socket)
        socket->abort();
}

void Transfer::start(std::function<void()> progressedNow, OnEnd endedNow)
{
    progressed = std::move(progressedNow);
    ended = std::move(endedNow);
    connect(socket, &QIODevice::readyRead, this, &Transfer::readMore);
    connect(socket, &QIODevice::bytesWritten, this, [this] {
        if (progressed)
            progressed();
    });
    connect(socket, &QAbstractSocket::disconnected, this, &Transfer::closed);
    connect(socket, &QAbstractSocket::errorOccurred, this, &Transfer::socketFailed);
    // A connection may fail inside the call that opens it, and the caller hears of nothing from inside this
    // one.
    QMetaObject::invokeMethod(this, &Transfer::begin, Qt::QueuedConnection);
}

void Transfer::begin()
{
    if (!isNew)
        return write();
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Nothing is written before the server is known to be the one named: until then the request has not left.
    if (auto* tls = qobject_cast<QSslSocket*>(socket.data())) {
        connect(tls, &QSslSocket::encrypted, this, &Transfer::write);
        tls->setSslConfiguration(request.tls);
        tls->connectToHostEncrypted(request.url.host(), request.url.port(443));
    } else {
        connect(socket, &QAbstractSocket::connected, this, &Transfer::write);
        socket->connectToHost(request.url.host(), request.url.port(80));
    }
}

void Transfer::detach()
{
    progressed = nullptr;
    ended = nullptr;
    stage = Stage::Done;
    if (socket)
        socket->abort();
}

void Transfer::write()
{
    if (std::exchange(isWritten, true) || stage == Stage::Done)
        return;
    const QUrl& url = request.url;
    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    // A host with a query and no path, as in "http://host?a=1", is asked for its root.
    if (!target.startsWith('/'))
        target.prepend('/');

    QByteArray head = request.method + ' ' + target + " HTTP/1.1\r\nHost: " + hostOf(url) + "\r\n";
    bool hasType = false;
    for (const auto& [name, value] : request.headers) {
        head += name + ": " + value + "\r\n";
        hasType |= named(name, "Content-Type");
    }
    if (!request.body.isEmpty() && !hasType)
        head += "Content-Type: application/x-www-form-urlencoded\r\n";
    if (!request.body.isEmpty() || request.method == "POST" || request.method == "PUT")
        head += "Content-Length: " + QByteArray::number(request.body.size()) + "\r\n";

    QStringList cookies;
    for (const QNetworkCookie& cookie : pool.cookies().cookiesForUrl(url))
        cookies << QString::fromLatin1(cookie.toRawForm(QNetworkCookie::NameAndValueOnly));
    if (!cookies.isEmpty())
        head += "Cookie: " + cookies.join("; ").toLatin1() + "\r\n";
    head += "Connection: keep-alive\r\n\r\n";

    socket->write(head + request.body);
}

void Transfer::readMore()
{
    if (stage == Stage::Done)
        return;
    if (progressed)
        progressed();
    unread += socket->readAll();
    while (stage != Stage::Done && step()) {
    }
}

/// Takes what it can from the bytes read; false when it must wait for more.
bool Transfer::step()
{
    switch (stage) {
    case Stage::Head:
        return readHead();
    case Stage::Sized:
        take(std::min(remaining, qint64(unread.size())));
        if (remaining == 0 && stage == Stage::Sized)
            complete();
        return false;
    case Stage::UntilClose:
        remaining = unread.size();
        take(remaining);
        return false;
    case Stage::ChunkSize: {
        const qsizetype end = lineEnd();
        if (end < 0)
            return false;
        bool isNumber = false;
        remaining = unread.left(end).split(';').first().trimmed().toLongLong(&isNumber, 16);
        unread.remove(0, end + 2);
        if (!isNumber || remaining < 0)
            return fail(RequestError::ConnectionLost), false;
        // A size near the largest number would overflow the sum.
        if (remaining > request.largestBody - body.size())
            return fail(RequestError::TooLarge), false;
        stage = remaining == 0 ? Stage::Trailer : Stage::ChunkData;
        return true;
    }
    case Stage::ChunkData:
        take(std::min(remaining, qint64(unread.size())));
        if (remaining > 0)
            return false;
        stage = Stage::ChunkEnd;
        return true;
    case Stage::ChunkEnd:
        if (unread.size() < 2)
            return false;
        if (!unread.startsWith("\r\n"))
            return fail(RequestError::ConnectionLost), false;
        unread.remove(0, 2);
        stage = Stage::ChunkSize;
        return true;
    case Stage::Trailer: {
        const qsizetype end = lineEnd();
        if (end < 0)
            return false;
        unread.remove(0, end + 2);
        // The trailer is a head of its own, and no larger.
        if ((trailerSize += end + 2) > LargestHead)
            return fail(RequestError::ConnectionLost), false;
        if (end == 0)
            complete();
        return end != 0;
    }
    case Stage::Done:
        return false;
    }
    return false;
}

/// Where the line that starts the unread bytes ends, or -1 while it has not come; one longer than any head
/// fails.
qsizetype Transfer::lineEnd()
{
    const qsizetype end = unread.indexOf("\r\n");
    if (end < 0 && unread.size() > LargestHead)
        fail(RequestError::ConnectionLost);
    return end;
}

bool Transfer::readHead()
{
    const qsizetype end = unread.indexOf("\r\n\r\n");
    if (end < 0) {
        if (unread.size() > LargestHead)
            fail(RequestError::ConnectionLost);
        return false;
    }
    const QList<QByteArray> lines = unread.left(end).split('\n');
    unread.remove(0, end + 4);

    const QList<QByteArray> statusLine = lines.first().trimmed().split(' ');
    bool isNumber = false;
    WireHead head{.status = statusLine.value(1).toInt(&isNumber),
                  .isHttp11 = statusLine.first() == "HTTP/1.1"};
    if (!statusLine.first().startsWith("HTTP/1.") || !isNumber || head.status < 100) {
        fail(RequestError::ConnectionLost);
        return false;
    }
    for (qsizetype line = 1; line < lines.size(); ++line) {
        const qsizetype colon = lines[line].indexOf(':');
        if (colon > 0)
            head.headers.append({lines[line].left(colon).trimmed(), lines[line].mid(colon + 1).trimmed()});
    }
    // An interim reply: the real one follows.
    if (head.status < 200)
        return true;
    replyHead = head;

    QList<QNetworkCookie> cookies;
    for (const QByteArray& each : head.all("Set-Cookie"))
        cookies << QNetworkCookie::parseCookies(each);
    if (!cookies.isEmpty())
        pool.cookies().setCookiesFromUrl(cookies, request.url);

    if (request.headersOnly) {
        stage = Stage::Done;
        socket->abort();
        report(std::nullopt);
        return false;
    }
    if (request.method == "HEAD" || head.status == 204 || head.status == 304) {
        complete();
        return false;
    }
    switch (transferCoding(head)) {
    case Coding::Chunked:
        stage = Stage::ChunkSize;
        return true;
    case Coding::Unknown:
        fail(RequestError::ConnectionLost);
        return false;
    case Coding::None:
        break;
    }
    const std::optional<qint64> length = declaredLength(head);
    if (length == InDoubt) {
        fail(RequestError::ConnectionLost);
        return false;
    }
    if (length > request.largestBody) {
        fail(RequestError::TooLarge);
        return false;
    }
    if (length == 0) {
        complete();
        return false;
    }
    stage = length ? Stage::Sized : Stage::UntilClose;
    remaining = length.value_or(0);
    return true;
}

void Transfer::take(qint64 count)
{
    body += unread.left(count);
    unread.remove(0, count);
    remaining -= count;
    if (body.size() > request.largestBody)
        fail(RequestError::TooLarge);
}

void Transfer::closed()
{
    if (stage == Stage::Done)
        return;
    readMore();
    if (stage == Stage::UntilClose)
        complete();
    else if (stage != Stage::Done)
        fail(isWritten ? RequestError::ConnectionLost : RequestError::CannotConnect);
}

void Transfer::socketFailed()
{
    if (stage == Stage::Done)
        return;
    if (socket->error() == QAbstractSocket::RemoteHostClosedError)
        return closed();
    if (socket->error() == QAbstractSocket::SslHandshakeFailedError)
        fail(RequestError::UntrustedCertificate);
    else
        fail(isWritten ? RequestError::ConnectionLost : RequestError::CannotConnect);
}

void Transfer::complete()
{
    const bool staysOpen = stage != Stage::UntilClose && replyHead.isHttp11 && unread.isEmpty()
                           && !hasToken(replyHead.header("Connection"), "close")
                           && socket->state() == QAbstractSocket::ConnectedState
                           && socket->bytesToWrite() == 0;
    stage = Stage::Done;
    if (staysOpen)
        pool.keep(std::exchange(socket, nullptr), request.url);
    else
        socket->abort();
    report(std::nullopt);
}

void Transfer::fail(RequestError::Code code)
{
    stage = Stage::Done;
    body.clear();
    if (socket)
        socket->abort();
    report(code);
}

void Transfer::report(std::optional<RequestError::Code> code)
{
    if (const OnEnd done = std::exchange(ended, nullptr))
        done(code);
}
