#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

// Throw-away values: no real server accepts them.
const Topic keys([](Server& server) {
    server.setting("keys/scrambler", "sandbox-scrambler");
    server.setting("keys/box_sign_salt", "sandbox-salt");
});

} // namespace
} // namespace sandbox
