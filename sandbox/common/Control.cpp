#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

const Topic control([](Server& server) {
    server.on("sandbox/clock", [](Request& r) {
        if (r.has("now")) {
            const auto time = QDateTime::fromString(r["now"], Qt::ISODate);
            if (!time.isValid())
                return refuse("now must read like 2025-03-01T08:00:00");
            r.backend.setNow(time);
        }
        return ok(r.timestamp());
    });
    server.on("sandbox/sms", [](Request& r) { return ok(r.accounts().lastSmsCode()); });
    // Every web view asks for it.
    server.on("favicon.ico", [](Request&) { return Reply{.status = 204}; });
});

} // namespace
} // namespace sandbox
