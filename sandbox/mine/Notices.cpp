#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

const Topic notices([](Server& server) {
    server.on("V2.0/helpTalk/getNoticeList.json",
              [](Request& r) { return ok(r.page(r.list("mine/notices.json"), "pageNo", "pageSize")); });
    server.on("V2.0/helpTalk/getFuLiSheList.json", [](Request& r) {
        return ok(r.page(r.list("mine/welfare-notices.json"), "pageNo", "pageSize"));
    });
    // Each page runs from its oldest push to its newest; the first page holds the newest.
    server.on("V2.0/health_center/healthZixunNew.json",
              [](Request& r) { return ok(r.page(r.list("mine/pushed-news.json"), "pageNo", "pageSize")); });
    server.on("V2.0/health_center/healthStoreMessage.json",
              [](Request& r) { return ok(r.page(r.list("mine/pushed-offers.json"), "pageNo", "pageSize")); });
});

} // namespace
} // namespace sandbox
