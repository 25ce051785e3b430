#pragma once

#include "Common/http/RequestError.h"
#include "platform/core/Clock.h"

#include <QList>
#include <QUrl>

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
    /// Headers that only an operator host may see; they are left off elsewhere, also after a redirect.
    HttpHeaders identityHeaders;
    QByteArray body;
    /// How long the other side may stay silent.
    Duration timeout = 60s;
    /// How long the whole exchange may take, redirects included, however steadily the other side talks.
    Duration deadline = 60s;
    /// Ends the request once the status and headers have come, without fetching the body.
    bool headersOnly = false;
};

struct HttpResponse {
    /// A whole reply with a status from 200 to 299.
    bool isOk() const { return !error && status >= 200 && status <= 299; }

    int status = 0; ///< 0 when no reply arrived
    QByteArray body;
    QString contentType; ///< in lower case, without parameters
    QUrl url;            ///< who answered, after any redirects
    /// A server sent the request on: the one that answered is not the one that had it first, which may have
    /// done the work.
    bool wasRedirected = false;
    /// Set when the exchange broke down. A bad status is not a breakdown.
    std::optional<RequestError> error;
};

using OnResponse = Callback<const HttpResponse&>;

/// Plain HTTP for partners, pings and uploads: no common headers, no JSON, no login checks, no error log.
namespace HttpClient {

/// Answers exactly once, never from inside this call. The request goes out even without a callback.
/// Only http and https are spoken, and certificates are always verified. Each request goes out once: a reply
/// lost on the way is an error, for the server may have done the work.
void send(HttpRequest request, OnResponse done = {});

} // namespace HttpClient
