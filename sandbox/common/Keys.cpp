#include "sandbox/common/Keys.h"

#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

const Topic signingKeys([](Server& server) {
    server.setting("keys/scrambler", keys::Scrambler);
    server.setting("keys/box_sign_salt", keys::BoxSignSalt);
});

} // namespace
} // namespace sandbox
