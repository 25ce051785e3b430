#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QTcpServer>

#include <functional>
#include <memory>

class QTcpSocket;
struct ssl_ctx_st;

/// The key and a self-signed certificate for a name such as "IP:127.0.0.1", as PEM.
QByteArray selfSigned(const char* alternativeName);

/// The body as gzip codes it.
QByteArray gzipped(const QByteArray& body);

/// A TLS server on loopback that keeps its connections open between requests and, when its idle limit
/// passes, ends each idle one as lighttpd does: it sends close_notify and keeps the TCP connection open,
/// until something more comes on it, which it drops unread. The limit passes when the test says so.
class IdleClosingServer : public QTcpServer {
public:
    explicit IdleClosingServer(const QByteArray& pem);
    ~IdleClosingServer() override;

    QString url(const QString& path) const;
    /// Ends every connection that is not in the middle of a request.
    void idleLimitPasses();
    /// Whether every byte that it meant to send has left.
    bool isFlushed() const;

    struct Seen {
        int connection;
        QByteArray method;
        QByteArray head;
    };
    /// The requests that it answered.
    QList<Seen> seen;
    /// Requests that came on a connection that it had ended.
    int dropped = 0;
    int connections = 0;
    /// Connections that took up the TLS session of an earlier one.
    int resumed = 0;
    /// Builds the reply to each request; by default an empty JSON object.
    std::function<QByteArray(const Seen&)> reply;

private:
    struct Connection;

    void take(Connection& connection);
    void flush(Connection& connection);

    std::shared_ptr<ssl_ctx_st> context;
    QMap<QTcpSocket*, std::shared_ptr<Connection>> open;
};
