#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

/// The notices of a list: those to everyone, and those of the sample history ("history") to the sample
/// account only.
QJsonArray noticesFor(Request& r, const QString& file)
{
    const bool hasHistory = r.isLoggedIn() && Accounts::hasSampleHistory(r.user());
    QJsonArray shown;
    for (const QJsonValue notice : r.list(file)) {
        QJsonObject row = notice.toObject();
        if (!row.take("history").toBool() || hasHistory)
            shown << row;
    }
    return shown;
}

const Topic notices([](Server& server) {
    server.on("V2.0/helpTalk/getNoticeList.json", [](Request& r) {
        return ok(r.page(noticesFor(r, "mine/notices.json"), "pageNo", "pageSize"));
    });
    server.on("V2.0/helpTalk/getFuLiSheList.json", [](Request& r) {
        return ok(r.page(noticesFor(r, "mine/welfare-notices.json"), "pageNo", "pageSize"));
    });
    // Each page runs from its oldest push to its newest; the first page holds the newest.
    server.on("V2.0/health_center/healthZixunNew.json",
              [](Request& r) { return ok(r.page(r.list("mine/pushed-news.json"), "pageNo", "pageSize")); });
    server.on("V2.0/health_center/healthStoreMessage.json",
              [](Request& r) { return ok(r.page(r.list("mine/pushed-offers.json"), "pageNo", "pageSize")); });
});

} // namespace
} // namespace sandbox
