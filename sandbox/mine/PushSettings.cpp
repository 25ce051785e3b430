#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

/// The categories of one install, by its device id. Both are on until switched off.
QJsonObject switchesOf(Request& r)
{
    const QJsonObject kept = r.state("mine/push-switches").value(r["device_id"]).toObject();
    return {{"jpush_recommend", kept.value("jpush_recommend").toString("1")},
            {"jpush_hospital", kept.value("jpush_hospital").toString("1")}};
}

const Topic pushSettings([](Server& server) {
    server.on("V2.0/user/get_jpush_info.html", [](Request& r) { return ok(switchesOf(r)); });
    server.on("V2.0/user/set_jpush_tag.html", [](Request& r) {
        if (r["device_id"].isEmpty())
            return refuse("缺少设备号");
        const QString isOpen = r["is_open"] == "1" ? "1" : "0";
        QJsonObject switches = switchesOf(r);
        switches[r["open_type"] == "1" ? "jpush_recommend" : "jpush_hospital"] = isOpen;
        r.state("mine/push-switches")[r["device_id"]] = switches;
        return ok();
    });
});

} // namespace
} // namespace sandbox
