#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

// The sandbox sells no cards, so nobody holds one.
const Topic unusedCards([](Server& server) {
    server.on("V2.0/user/get_my_goods_count", [](Request& r) {
        r.user();
        return ok("0");
    });
});

} // namespace
} // namespace sandbox
