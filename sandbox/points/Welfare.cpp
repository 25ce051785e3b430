#include "sandbox/points/Balance.h"
#include "sandbox/server/Server.h"
#include "sandbox/wallet/Wallet.h"

namespace sandbox {
namespace {

Table claims(Request& r)
{
    return r.myTable("points/claims");
}

Reply wallet(Request& r)
{
    const QJsonObject balance = balanceOf(r);
    return ok(
        QJsonObject{{"score", balance["points"]}, {"balance", balance["wallet_cents"].toDouble() / 100}});
}

Reply timedTasks(Request& r)
{
    QJsonArray tasks;
    for (const QJsonValue task : r.list("points/timed-tasks.json")) {
        const bool claimed = r.isLoggedIn() && claims(r).contains("task_id", task["task_id"]);
        tasks << merged(task.toObject(), {{"action_status", int(claimed)}});
    }
    return ok(tasks);
}

Reply claim(Request& r)
{
    const QJsonObject task = find(r.list("points/timed-tasks.json"), "task_id", r["task_id"]);
    if (!task.contains("cents") || text(task["task_type"]) != r["task_type"])
        return refuse("该任务没有可领取的奖励");
    if (claims(r).contains("task_id", r["task_id"]))
        return refuse("奖励已经领取过了");
    claims(r).append({{"task_id", r["task_id"]}, {"time", r.timestamp()}});
    QJsonObject& balance = balanceOf(r);
    balance["wallet_cents"] = balance["wallet_cents"].toInt() + task["cents"].toInt();
    addBalanceFlow(r, task["task_name"].toString(), task["cents"].toInt());
    return ok();
}

const Topic welfare([](Server& server) {
    server.on("V2.0/task/myWelfareWallet.json", wallet);
    server.on("V2.0/task/timed_task_list.json", timedTasks);
    server.on("V2.0/task/submit_task_action.json", claim);
    server.on("V2.0/banner/ios/welfare_banner.json", [](Request& r) {
        return ok(QJsonObject{{"banner", r.list("points/banners.json")}});
    });
    server.serve("V2.0/health_center/duibaBanner.json", "points/activities.json");
});

} // namespace
} // namespace sandbox
