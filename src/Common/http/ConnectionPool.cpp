#include "Common/http/ConnectionPool.h"

#include <QSslSocket>

#include <algorithm>

#include <poll.h>

namespace {

/// Servers commonly close an unused connection after five seconds or more; one this fresh is still open.
constexpr Duration LongestIdle = 4s;
constexpr int MostIdlePerOrigin = 6;

/// Whether the connection is still open with nothing unasked for on it, even where the news has not reached
/// Qt yet: a server that closed it, or sent something of its own, would fail a request that it was given.
bool isQuiet(const QTcpSocket& socket)
{
    if (socket.state() != QAbstractSocket::ConnectedState || socket.bytesAvailable() > 0)
        return false;
    pollfd state{.fd = int(socket.socketDescriptor()), .events = POLLIN | POLLRDHUP};
    return ::poll(&state, 1, 0) == 0;
}

QString originOf(const QUrl& url)
{
    return url.scheme() + "://" + url.host() + ':'
           + QString::number(url.port(url.scheme() == "https" ? 443 : 80));
}

} // namespace

ConnectionPool::~ConnectionPool()
{
    for (const Idle& each : std::exchange(idle, {})) {
        each.socket->disconnect();
        delete each.socket;
    }
}

Transfer* ConnectionPool::open(WireRequest request)
{
    QTcpSocket* socket = request.mayReuse ? takeIdle(originOf(request.url)) : nullptr;
    const bool isNew = socket == nullptr;
    if (isNew)
        socket = request.url.scheme() == "https" ? new QSslSocket : new QTcpSocket;
    return new Transfer(*this, socket, isNew, std::move(request));
}

void ConnectionPool::keep(QTcpSocket* socket, const QUrl& url)
{
    const QString origin = originOf(url);
    socket->disconnect();
    socket->setParent(nullptr);
    if (std::ranges::count(idle, origin, &Idle::origin) >= MostIdlePerOrigin) {
        socket->deleteLater();
        return;
    }
    idle.push_back({origin, socket, Clock::uptime()});
    // A server that closes it meanwhile takes it out of the pool.
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, [this, socket] {
        forget(socket);
        socket->deleteLater();
    });
}

QTcpSocket* ConnectionPool::takeIdle(const QString& origin)
{
    const Duration now = Clock::uptime();
    for (auto each = idle.begin(); each != idle.end();) {
        QTcpSocket* const socket = each->socket;
        const bool isFit = now - each->since < LongestIdle && isQuiet(*socket);
        if (isFit && each->origin != origin) {
            ++each;
            continue;
        }
        each = idle.erase(each);
        socket->disconnect();
        if (isFit)
            return socket;
        socket->abort();
        socket->deleteLater();
    }
    return nullptr;
}

void ConnectionPool::forget(QTcpSocket* socket)
{
    std::erase_if(idle, [socket](const Idle& each) { return each.socket == socket; });
}
