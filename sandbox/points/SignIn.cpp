#include "sandbox/points/Balance.h"
#include "sandbox/points/Ledger.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

constexpr int SignInPoints = 5;
constexpr int SignInExperience = 2;

bool signedToday(Request& r)
{
    return r.myState("points/sign-in").value("day").toString() == r.now().date().toString(Qt::ISODate);
}

Reply signIn(Request& r)
{
    if (!r.isLoggedIn())
        return refuse("请先登录", "401");
    if (signedToday(r))
        return refuse("今天已经签到过了");
    r.myState("points/sign-in")["day"] = r.now().date().toString(Qt::ISODate);
    QJsonObject& balance = balanceOf(r);
    balance["points"] = balance["points"].toInt() + SignInPoints;
    balance["h_score"] = balance["h_score"].toInt() + SignInExperience;
    addLedgerEntry(r, "A", SignInPoints, "每日签到");
    return ok(QJsonObject{{"score", SignInPoints}, {"h_score", SignInExperience}});
}

const Topic signIns([](Server& server) {
    server.on("V2.0/health_center/signOrNot.json",
              [](Request& r) { return ok(r.isLoggedIn() && signedToday(r)); });
    server.on("V2.0/health_center/sign.json", signIn);
});

} // namespace
} // namespace sandbox
