#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

const Topic topPosts([](Server& server) {
    server.serve("V2.0/circle/appCircleTopList.json", "circles/top-posts.json");
});

} // namespace
} // namespace sandbox
