#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Clock.h"

#include <QList>
#include <QUrl>

#include <functional>
#include <optional>

using HttpHeaders = QList<std::pair<QString, QString>>;

/// What a request does at its server. A read changes nothing there, so it may go out on a kept connection,
/// and once more on a fresh one when that connection dies before any byte of the reply. A change (money,
/// points, an order, a booking, a post, anything the server records) always has a connection of its own
/// and is never sent a second time.
enum class Effect { Read, Change };

struct HttpRequest {
    QString url;
    QByteArray method = "GET";
    /// Unless a caller knows better, a request may change something.
    Effect effect = Effect::Change;
    HttpHeaders headers;
    /// Headers that only a trusted host may see; they are left off elsewhere, also after a redirect.
    HttpHeaders identityHeaders;
    QByteArray body;
    /// How long the other side may stay silent.
    Duration timeout = 60s;
    /// How long the whole exchange may take, redirects included, however steadily the other side talks.
    Duration deadline = 60s;
    /// Ends the request once the status and headers have come, without fetching the body.
    bool headersOnly = false;
    /// The most that a body may hold, once decoded.
    qint64 largestBody = 64 << 20;
    /// Whether it sends, and keeps, the cookies that the run's requests share.
    bool keepsCookies = true;
    /// A redirect is otherwise the answer itself.
    bool followsRedirects = true;
};

/// Why an exchange broke down.
enum class WebFailure {
    BadAddress,    ///< not an http or https address
    NoNetwork,     ///< the device has none
    CannotConnect, ///< the request never left
    ConnectionLost,
    TimedOut, ///< after the request left
    Untrusted,
    BadRedirect,
    TooLarge,
};

struct WebResponse {
    int status = 0; ///< 0 when no reply arrived
    QByteArray body;
    QString contentType; ///< in lower case, without parameters
    QUrl url;            ///< who answered, after any redirects
    /// A server sent the request on: the one that answered is not the one that had it first.
    bool wasRedirected = false;
    /// Set when the exchange broke down. A bad status is not a breakdown.
    std::optional<WebFailure> failure;
};

/// What the layer that knows whose hosts are whose tells an exchange.
struct HostRules {
    /// Whether a host may learn who the user is: it sees the identity headers, and a form sent to it may hold
    /// what no other host may have sent on to it.
    std::function<bool(const QUrl&)> isTrusted = [](const QUrl&) { return false; };
    /// Further headers for a trusted host, asked for at each step.
    std::function<HttpHeaders()> trustedHeaders = [] { return HttpHeaders(); };
};

/// One request from first to last, redirects included, over the run's one HTTP stack: http and https only,
/// certificates always verified, codings asked for and undone, at most ten redirects followed by hand.
namespace WebExchange {

/// Answers exactly once, never from inside this call, unless the callback's owner is gone. The exchange
/// belongs to the run, and goes on without a callback.
void send(HttpRequest request, const HostRules& hosts, Callback<const WebResponse&> done = {});

} // namespace WebExchange
