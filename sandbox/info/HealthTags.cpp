#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

const Topic healthTags([](Server& server) {
    server.serve("hos/health/user_tag_list.json", "info/health-tags.json");
});

} // namespace
} // namespace sandbox
