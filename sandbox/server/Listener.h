#pragma once

#include "sandbox/server/Message.h"

#include <functional>
#include <memory>

namespace sandbox {

/// HTTP on one loopback port: a thread for each connection and a connection for each request.
class Listener {
public:
    /// Tells, while its request is being answered, whether the client is still waiting.
    using IsWaiting = std::function<bool()>;
    using Responder = std::function<Reply(const Received&, const IsWaiting&)>;

    /// Port 0 takes a free one. Throws std::runtime_error when the port cannot be had.
    Listener(const QString& host, int port);
    /// Drops the open connections and waits for their responders to return.
    ~Listener();

    QString address() const { return origin; }
    void start(Responder responder);

private:
    class Http;
    std::unique_ptr<Http> http;
    QString origin;
};

} // namespace sandbox
