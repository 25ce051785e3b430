#include "sandbox/points/Tasks.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

// What the daily task "每日签到" of points/tasks.json gives.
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
    finishTask(r, Task::SignIn);
    return ok(QJsonObject{{"score", SignInPoints}, {"h_score", SignInExperience}});
}

const Topic signIns([](Server& server) {
    server.on("V2.0/health_center/signOrNot.json",
              [](Request& r) { return ok(r.isLoggedIn() && signedToday(r)); });
    server.on("V2.0/health_center/sign.json", signIn);
});

} // namespace
} // namespace sandbox
