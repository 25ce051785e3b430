#include "sandbox/points/Balance.h"

#include "sandbox/points/Tasks.h"
#include "sandbox/server/Server.h"

namespace sandbox {

QJsonObject& balanceOf(Request& r)
{
    return balanceOf(r, r.userId());
}

QJsonObject& balanceOf(Request& r, const QString& userId)
{
    QJsonObject& balance = r.state("points/balance@" + userId);
    // The points and experience are the registration's reward; the sample account's wallet holds what its
    // flows add up to.
    if (balance.isEmpty())
        balance = {{"points", 500},
                   {"h_score", 60},
                   {"wallet_cents", Accounts::hasSampleHistory(r.accounts().withId(userId)) ? 880 : 0}};
    return balance;
}

namespace {

const Topic balance([](Server& server) {
    server.on("V2.0/user/user_get_score.html", [](Request& r) { return ok(balanceOf(r).value("points")); });
    server.on("V2.0/health_center/findCountUndoneTask.json", [](Request& r) {
        return ok(
            QJsonObject{{"h_score", balanceOf(r).value("h_score")}, {"undone_task_num", undoneTaskCount(r)}});
    });
});

} // namespace
} // namespace sandbox
