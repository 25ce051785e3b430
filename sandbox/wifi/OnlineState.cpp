#include "sandbox/common/AccessPoint.h"
#include "sandbox/server/Server.h"
#include "sandbox/wifi/SpeedService.h"

namespace sandbox {
namespace {

const QString PublicAccount = "杭州湖滨医院";

/// How the hospital runs its network; /sandbox/wifi changes it.
QJsonObject policy(Request& r)
{
    return merged({{"access", "open"}, {"limited", "0"}, {"slow", "0"}, {"daily_service", "1"}},
                  r.state("wifi/policy"));
}

bool isSet(Request& r, const QString& key)
{
    return policy(r).value(key) == "1";
}

QString accessType(Request& r)
{
    const QJsonValue access = policy(r).value("access");
    return access == "login" ? "2" : access == "follow" ? "3" : "1";
}

bool isOpen(Request& r)
{
    const QJsonValue access = policy(r).value("access");
    return access == "open" || (access == "login" && r.isLoggedIn());
}

QString flag(bool value)
{
    return value ? "1" : "0";
}

Reply onlineState(Request& r)
{
    const bool spedUp = isSpedUp(r);
    return ok(QJsonObject{{"is_open", flag(isOpen(r))},
                          {"type", accessType(r)},
                          {"ext", PublicAccount},
                          {"phone", r["phone"]},
                          {"is_speed", flag(spedUp)},
                          {"is_vip", "0"},
                          {"is_white", "0"},
                          {"down_speed", spedUp ? "8192" : "1024"},
                          {"up_speed", spedUp ? "2048" : "256"},
                          {"open_time", r.timestamp()},
                          {"time_range", "00:00-24:00"},
                          {"free_time", "480"},
                          {"remain_free_time", "480"}});
}

Reply downRate(Request& r)
{
    const bool slow = isSet(r, "slow");
    return ok(QJsonObject{{"net_status", !slow},
                          {"net_title", slow ? "当前上网人数较多，网速较慢" : "已连接杭州湖滨医院WiFi"}});
}

const Topic onlineStates([](Server& server) {
    server.on("sandbox/wifi", [](Request& r) {
        r.state("wifi/policy") = merged(policy(r), r.pick(policy(r).keys()));
        return ok(policy(r));
    });

    server.on("V2.0/get_ifNetOpened.html", onlineState);
    server.on("V2.0/get_isOnline.html", [](Request& r) { return ok(flag(isOpen(r))); });
    server.on("V2.0/get_netOpenType.html", [](Request& r) { return ok(accessType(r)); });
    server.on("V2.0/get_isSpeed.html", [](Request& r) { return ok(flag(isOnHospitalWifi(r))); });
    server.on("V2.0/get_ifSpeedBillOpen.json",
              [](Request& r) { return ok(flag(isOnHospitalWifi(r) && isSet(r, "daily_service"))); });
    server.on("V2.0/get_isDownRate.json", [](Request& r) { return ok(flag(!isSet(r, "slow"))); });
    server.on("api/ap/net_downRate.json", downRate);
    server.on("V2.0/get_isLimit.json", [](Request& r) {
        return ok(QJsonObject{{"islimit", flag(isSet(r, "limited"))}, {"type", "1"}});
    });

    server.setting("partners/internet_probe", "{{other}}/internet-probe");
    server.on("internet-probe", [](Request&) { return html("online"); });
});

} // namespace
} // namespace sandbox
