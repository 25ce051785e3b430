#include "sandbox/common/AccessPoint.h"

#include "platform/core/Runtime.h"
#include "sandbox/server/Server.h"

namespace sandbox {

bool isOnHospitalWifi(const Request& request)
{
    const QString header = "X-Simulated-Wifi";
    return !request.hasHeader(header) || request.header(header).startsWith("Quorin");
}

namespace {

const QString PublicIp = "203.0.113.27";

Reply accessPoint(Request& r)
{
    const QJsonValue none = QJsonObject{{"ap_sn", "000000000000"}};
    return json(QJsonObject{{"ap", isOnHospitalWifi(r) ? r.data("common/access-point.json") : none}});
}

Reply publicIp(Request&)
{
    return json(QJsonObject{{"code", "0"}, {"data", QJsonObject{{"ip", PublicIp}}}});
}

Reply newestVersion(Request& r)
{
    return ok(QJsonObject{{"app_version", appVersion()},
                          {"plist_file_dir", r.address() + "/pages/download"},
                          {"update_content", "优化使用体验，修复已知问题。"},
                          {"must_update", "0"}});
}

const Topic network([](Server& server) {
    server.on("ap.html", accessPoint);
    server.on("get_mac.html", [](Request& r) {
        return json(QJsonObject{{"mac", isOnHospitalWifi(r) ? "02:51:55:4f:52:01" : ""}});
    });
    server.on("V2.0/app_getAppVersion.html", newestVersion);

    server.setting("partners/ip_lookup", "{{other}}");
    server.setting("partners/ip_echo", "{{other}}");
    server.on("webapi/data/service/ip", publicIp);
    server.on("service/getIpInfo.php", publicIp);
    server.on("ip", [](Request&) { return Reply{PublicIp.toUtf8(), "text/plain"}; });
});

} // namespace
} // namespace sandbox
