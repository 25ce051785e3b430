#pragma once

#include "Common/http/RequestError.h"
#include "platform/net/WebExchange.h"

#include <optional>

/// What came back, with a breakdown worded for the user.
struct HttpResponse : WebResponse {
    /// A whole reply with a status from 200 to 299.
    bool isOk() const { return !error && status >= 200 && status <= 299; }

    /// Set when the exchange broke down. A bad status is not a breakdown.
    std::optional<RequestError> error;
};

using OnResponse = Callback<const HttpResponse&>;

/// Plain HTTP for partners, pings and uploads: no common headers, no JSON, no login checks, no error log.
namespace HttpClient {

/// Answers exactly once, never from inside this call. The request goes out even without a callback.
/// Only http and https are spoken, and certificates are always verified. A change goes out once: a reply lost
/// on the way is an error, for the server may have done the work. Identity headers, and the simulated
/// device's, reach only the operator's hosts.
void send(HttpRequest request, OnResponse done = {});

} // namespace HttpClient
