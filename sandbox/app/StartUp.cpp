#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

// Lists that start-up asks for, and that are empty in this sandbox.
const Topic startUp([](Server& server) {
    for (const char* path : {"V2.0/banner/ad_blacklist.json", "V2.0/helpTalk/talk_tags.json"})
        server.on(path, [](Request&) { return ok(QJsonArray()); });
    server.on("V2.0/user/get_jpush_info.html", [](Request&) { return ok(); });
});

} // namespace
} // namespace sandbox
