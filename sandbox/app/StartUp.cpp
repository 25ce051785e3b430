#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

// What start-up asks for, and that is empty in this sandbox.
const Topic startUp([](Server& server) {
    server.on("V2.0/banner/ad_blacklist.json", [](Request&) { return ok(QJsonArray()); });
});

} // namespace
} // namespace sandbox
