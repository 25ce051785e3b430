#include "sandbox/server/Server.h"
#include "sandbox/wallet/Wallet.h"

namespace sandbox {
namespace {

constexpr int StepsForAReward = 1000;
constexpr double MostAmount = 1.0;

/// What a user has claimed and shared, by day.
QJsonObject& rewards(Request& r)
{
    return r.myState("tools/step-rewards");
}

QString yesterday(Request& r)
{
    return r.now().date().addDays(-1).toString(Qt::ISODate);
}

QString amountFor(int steps)
{
    return QString::number(std::min(MostAmount, steps / 10000.0), 'f', 2);
}

const Topic pedometer([](Server& server) {
    server.on("V2.0/task/dailySportInfo.json", [](Request& r) {
        const int steps = int(r.number("stepNum"));
        const QJsonObject day = rewards(r)[yesterday(r)].toObject();
        const QString receive = day.contains("amount") ? "1" : steps >= StepsForAReward ? "2" : "3";
        return ok(
            QJsonObject{{"receive", receive},
                        {"amount", day.contains("amount") ? day["amount"].toString() : amountFor(steps)},
                        {"endTime", r.now().date().toString(Qt::ISODate) + " 23:59:59"},
                        {"prizeId", "step-" + yesterday(r)}});
    });
    server.on("V2.0/task/getDailySportAmount.json", [](Request& r) {
        const int steps = int(r.number("stepNum"));
        QJsonObject day = rewards(r)[yesterday(r)].toObject();
        if (day.contains("amount"))
            return refuse("昨天的奖励已经领过了", "20087");
        if (steps < StepsForAReward)
            return refuse("昨天走了不到1000步，没有奖励", "20087");
        day["amount"] = amountFor(steps);
        rewards(r)[yesterday(r)] = day;
        addHealthMoney(r, "天天运动奖励", qRound64(day["amount"].toString().toDouble() * 100));
        return ok(day["amount"].toString().toDouble());
    });
    server.on("V2.0/task/shareSportTask.json", [](Request& r) {
        const QString today = r.now().date().toString(Qt::ISODate);
        QJsonObject day = rewards(r)[today].toObject();
        day["shares"] = day["shares"].toInt() + 1;
        rewards(r)[today] = day;
        return ok();
    });
});

} // namespace
} // namespace sandbox
