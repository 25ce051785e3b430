#pragma once

#include "Common/http/Transfer.h"
#include "platform/core/Clock.h"

#include <QNetworkCookieJar>

#include <list>

class QTcpSocket;

/// The connections to the servers, and the cookies that they all share. A read may go out on a connection
/// that an earlier reply left open a moment ago; a request that may change something always opens its own,
/// so that it never meets one that the server is just closing. Nothing is ever sent twice.
class ConnectionPool {
public:
    ConnectionPool() = default;
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;
    ~ConnectionPool();

    /// The transfer belongs to the caller, and has not started.
    Transfer* open(WireRequest request);
    /// Takes back the connection of a whole reply that the server let stay open.
    void keep(QTcpSocket* socket, const QUrl& url);
    QNetworkCookieJar& cookies() { return jar; }

private:
    struct Idle {
        QString origin;
        QTcpSocket* socket;
        Duration since;
    };

    QTcpSocket* takeIdle(const QString& origin);
    void forget(QTcpSocket* socket);

    QNetworkCookieJar jar;
    std::list<Idle> idle;
};
