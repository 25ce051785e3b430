#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

const Topic messageCount([](Server& server) {
    server.on("V2.0/helpTalk/messageCount.json", [](Request&) { return ok(0); });
});

} // namespace
} // namespace sandbox
