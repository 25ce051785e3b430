#pragma once

#include "platform/core/PendingWork.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

using WireHeaders = QList<std::pair<QByteArray, QByteArray>>;

/// One step of an exchange as it goes on the wire: no redirect is followed.
struct WireRequest {
    QUrl url;
    QByteArray method = "GET";
    /// Host, length and cookies are added on the way.
    WireHeaders headers;
    QByteArray body;
    /// Whether it may go out on a connection that an earlier reply left open. One that may not has a
    /// connection of its own, closed after it, so that the library never has reason to send it again.
    bool mayReuse = false;
    /// Whether it sends and keeps the cookies that all such requests share.
    bool keepsCookies = true;
    qint64 largestBody = 0;
    /// Ends once the status and headers have come.
    bool headersOnly = false;
};

/// How a step failed. A bad status is no failure.
enum class WireFailure {
    CannotConnect,  ///< no server was reached, or no secure connection was set up with it
    ConnectionLost, ///< the connection broke, or what came on it made no sense
    Untrusted,      ///< the server's certificate is not trusted for its name
    TooLarge,       ///< the body passed its limit, or declared that it would
};

/// The status line and headers of a reply.
struct WireHead {
    int status = 0;
    WireHeaders headers;

    /// The first value under a name, whatever its case; empty when there is none.
    QByteArray header(const QByteArray& name) const;
};

class CurlStack;

/// One request on the wire and its reply, on the one stack of the run. It is written once; only a read whose
/// kept connection turns out to have died before any byte of its reply goes out again, on a fresh one.
class WireTransfer : public QObject {
public:
    /// Ends with no failure for a whole reply (or a whole head, when only that was asked for).
    using OnEnd = std::function<void(std::optional<WireFailure>)>;

    explicit WireTransfer(WireRequest request);
    ~WireTransfer() override;

    /// Nothing is called from inside this call.
    void start(std::function<void()> progressed, OnEnd ended);
    /// Takes it off the wire; it calls nothing more.
    void detach();

    /// Whether the request has been handed to a connection, and so may have reached the server.
    bool wasWritten() const { return isWritten; }
    /// The head, once it has come; the status is 0 before.
    const WireHead& head() const { return replyHead; }
    QByteArray takeBody() { return std::exchange(body, {}); }

private:
    friend class CurlStack;

    void configure();
    void ended(int result);
    void report(std::optional<WireFailure> failure);
    size_t tookHeader(const char* data, size_t size);
    size_t tookBody(const char* data, size_t size);

    void moved(qint64 bytes);

    /// The library's callbacks.
    struct Calls;

    const WireRequest request;
    /// Where the limit on requests at once applies.
    const QString host;
    void* handle = nullptr;
    void* headerList = nullptr;
    /// The store that the configured authority is in, for as long as a connection may be set up with it.
    void* authorities = nullptr;
    CurlStack* stack = nullptr;
    std::optional<PendingWork> onWire;
    bool isWritten = false;
    bool headComplete = false;
    std::optional<WireFailure> refused;
    qint64 bytesMoved = 0;
    std::function<void()> progressed;
    OnEnd onEnd;
    WireHead replyHead;
    QByteArray body;
};
