#include "sandbox/wifi/SpeedService.h"

#include "sandbox/common/AccessPoint.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

qint64 secondsLeft(Request& r, const QString& userId)
{
    const qint64 end = r.state("wifi/speed-up-ends").value(userId).toInteger();
    return std::max<qint64>(0, end - r.now().toSecsSinceEpoch());
}

qint64 secondsLeft(Request& r)
{
    return secondsLeft(r, r.userId());
}

bool hasDailyService(Request& r)
{
    return r.user().value("is_speed_bill_user") == "1";
}

Reply speedStatus(Request& r)
{
    return ok(QJsonObject{{"is_speed", isSpedUp(r) ? "1" : "0"},
                          {"remain_time", QString::number(secondsLeft(r))},
                          {"now_up_speed", 100},
                          {"next_speed_level", 3},
                          {"next_up_speed", 200}});
}

Reply openService(Request& r)
{
    if (r.user().value("is_in_hospital") != "1")
        return refuse("仅住院用户可以开通此服务");
    if (!isOnHospitalWifi(r))
        return refuse("请先连接医院WiFi");
    r.accounts().update(r.userId(), {{"is_speed_bill_user", "1"}});
    return ok();
}

Reply closeService(Request& r)
{
    r.accounts().update(r.userId(), {{"is_speed_bill_user", "0"}});
    return ok();
}

Table companions(Request& r)
{
    return r.myTable("wifi/companions");
}

Reply sharingNumbers(Request& r)
{
    QJsonArray rows = companions(r).all();
    rows.prepend(QJsonObject{{"phone", r.user().value("cellnumber")}, {"is_master", "1"}, {"is_del", "0"}});
    return ok(rows);
}

Reply addNumber(Request& r)
{
    if (!hasDailyService(r))
        return refuse("请先开通极速上网服务");
    const QString phone = r["add_phone"];
    if (!QRegularExpression("^1\\d{10}$").match(phone).hasMatch())
        return refuse("手机号码有误");
    if (r.user().value("cellnumber") == phone)
        return refuse("不能添加自己的号码");
    if (!companions(r).all().isEmpty())
        return refuse("共享人数已满");
    companions(r).append({{"phone", phone}, {"is_master", "0"}, {"is_del", "0"}});
    return ok();
}

/// Stands in for the ward's desk, which admits a patient, and sets the speed-up time that is left.
Reply changePatient(Request& r)
{
    const QString userId = r.accounts().withPhone(r["phone"]).value("userid").toString();
    if (userId.isEmpty())
        return refuse("phone must be the number of an account");
    if (r.has("speed_minutes"))
        r.state("wifi/speed-up-ends")[userId] = r.now().toSecsSinceEpoch() + 60LL * r.number("speed_minutes");
    r.accounts().update(userId, r.pick({"is_in_hospital"}));
    return ok();
}

const Topic speedService([](Server& server) {
    server.on("sandbox/patient", changePatient);
    server.on("V2.0/user/user_network_speed.html", speedStatus);
    server.on("V2.0/speedBill/open.html", openService);
    server.on("V2.0/speedBill/close.html", closeService);
    server.on("V2.0/speedBill/user_list.json", sharingNumbers);
    server.on("V2.0/speedBill/user_add.json", addNumber);
    server.on("V2.0/speedBill/user_del.json", [](Request& r) {
        return companions(r).remove("phone", r["del_phone"]) ? ok() : refuse("该号码未加入共享");
    });
});

} // namespace

bool isSpedUp(Request& request)
{
    return request.isLoggedIn() && (hasDailyService(request) || secondsLeft(request) > 0);
}

void addSpeedUpTime(Request& request, const QString& userId, qint64 minutes)
{
    const qint64 from = request.now().toSecsSinceEpoch() + secondsLeft(request, userId);
    request.state("wifi/speed-up-ends")[userId] = from + 60 * minutes;
}

} // namespace sandbox
