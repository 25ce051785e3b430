#pragma once

#include "Common/http/RequestError.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QUrl>

#include <functional>
#include <optional>

class QTcpSocket;
class ConnectionPool;

using WireHeaders = QList<std::pair<QByteArray, QByteArray>>;

/// What goes on the wire, as the exchange has decided it.
struct WireRequest {
    QUrl url;
    QByteArray method = "GET";
    /// Whether it may go out on a connection that an earlier reply left open.
    bool mayReuse = false;
    /// Host, length, cookies and the connection's own headers are added by the transfer.
    WireHeaders headers;
    QByteArray body;
    qint64 largestBody = 0;
    /// Ends once the status and headers have come.
    bool headersOnly = false;
    QSslConfiguration tls;
};

/// The status line and headers of a reply.
struct WireHead {
    int status = 0;
    bool isHttp11 = false;
    WireHeaders headers;

    /// The first value under a name, whatever its case; empty when there is none.
    QByteArray header(const QByteArray& name) const;
    QList<QByteArray> all(const QByteArray& name) const;
};

/// One request written once on one connection, and its reply read. It is never written a second time, on
/// this connection or another: a reply lost after the server did the work must not make it do it again.
class Transfer : public QObject {
public:
    /// Ends with no code for a whole reply, or with the code of what went wrong.
    using OnEnd = std::function<void(std::optional<RequestError::Code>)>;

    /// `socket` is a connection kept from an earlier reply, or a new one that is not open yet.
    Transfer(ConnectionPool& pool, QTcpSocket* socket, bool isNew, WireRequest request);
    ~Transfer() override;

    void start(std::function<void()> progressed, OnEnd ended);
    /// Calls nothing more.
    void detach();

    /// Whether the request has been written, and so may have reached the server.
    bool wasWritten() const { return isWritten; }
    /// The head, once it has come; the status is 0 before.
    const WireHead& head() const { return replyHead; }
    QByteArray takeBody() { return std::exchange(body, {}); }

private:
    enum class Stage { Head, Sized, UntilClose, ChunkSize, ChunkData, ChunkEnd, Trailer, Done };

    void begin();
    void write();
    void readMore();
    bool step();
    qsizetype lineEnd();
    bool readHead();
    void take(qint64 count);
    void closed();
    void socketFailed();
    void complete();
    void fail(RequestError::Code code);
    void report(std::optional<RequestError::Code> code);

    ConnectionPool& pool;
    QPointer<QTcpSocket> socket;
    const bool isNew;
    const WireRequest request;
    bool isWritten = false;
    std::function<void()> progressed;
    OnEnd ended;

    Stage stage = Stage::Head;
    QByteArray unread;
    WireHead replyHead;
    QByteArray body;
    qint64 remaining = 0;
    qsizetype trailerSize = 0;
};
