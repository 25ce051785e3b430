#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

const Topic homeArticles([](Server& server) {
    server.on("hos/health/my_health_list_v2.json",
              [](Request& r) { return ok(slice(r.list("info/articles.json"), 0, 10)); });
});

} // namespace
} // namespace sandbox
