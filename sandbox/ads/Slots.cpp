#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

const Topic adSlots([](Server& server) {
    // Names the slots that are to have no entries, separated by commas; none when it is left out.
    server.on("sandbox/ads", [](Request& r) {
        r.state("ads/policy") = r.pick({"empty_slot"});
        return ok();
    });
    server.on("V2.0/ad/adsbypositionid.html", [](Request& r) {
        if (r.state("ads/policy").value("empty_slot").toString().split(',').contains(r["position_id"]))
            return ok(QJsonArray());
        return ok(where(r.list("ads/slots.json"), "position_id", r["position_id"]));
    });
    // Stands for every impression and click tracker; tests find the pings in the request log.
    server.accept({"track/*"});
    server.setting("keys/ad_network_home_banner", "9000001");
    server.setting("keys/ad_network_search_banner", "9000002");
});

} // namespace
} // namespace sandbox
