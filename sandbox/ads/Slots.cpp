#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

const Topic adSlots([](Server& server) {
    server.on("V2.0/ad/adsbypositionid.html", [](Request& r) {
        return ok(where(r.list("ads/slots.json"), "position_id", r["position_id"]));
    });
    // Stands for every impression and click tracker; tests find the pings in the request log.
    server.accept({"track/*"});
    server.setting("keys/ad_network_home_banner", "9000001");
});

} // namespace
} // namespace sandbox
