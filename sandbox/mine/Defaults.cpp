#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

// What every login asks for. These are patterns, so a feature's own handler for the path comes first.
const Topic loginDefaults([](Server& server) {
    server.on("*/get_my_goods_count", [](Request&) { return ok(0); });
    server.on("*/health_task*", [](Request&) { return ok(QJsonArray()); });
});

} // namespace
} // namespace sandbox
