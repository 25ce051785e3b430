#include "sandbox/points/Ledger.h"

#include "sandbox/points/Tasks.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

QJsonObject entry(Request& r, const QString& type, int points, const QString& name, const QString& picture,
                  const QString& time)
{
    const bool exchange = type == "B";
    return {{"id", r.nextId()},
            {"score_type", type},
            {"score", QString::number(points)},
            {"source_name", exchange ? name : QString()},
            {"source_type_desc", exchange ? QString() : name},
            {"source_type", exchange ? "2" : ""},
            {"source_img", picture},
            {"is_used", 0},
            {"modify_time", time}};
}

/// The sample account's ledger is the sample's; any other begins with the registration's reward, at the
/// moment of registering, since every balance starts from it.
Table ledgerOf(Request& r, const QString& userId)
{
    const QString name = "points/ledger@" + userId;
    if (Accounts::hasSampleHistory(r.accounts().withId(userId)))
        return r.table(name, "points/ledger.json");
    Table rows = r.table(name);
    if (rows.all().isEmpty()) {
        const QJsonObject reward = find(r.list("points/tasks.json"), "id", int(Task::Register));
        const QString registered = r.accounts().registeredAt(userId);
        rows.append(entry(r, "A", reward["score"].toInt(), text(reward["task_name"]), {},
                          registered.isEmpty() ? r.timestamp() : registered));
    }
    return rows;
}

Table ledger(Request& r)
{
    return ledgerOf(r, r.userId());
}

Reply entries(Request& r)
{
    if (!r.isLoggedIn())
        return refuse("请先登录", "401");
    const QString type = r["score_type"];
    const QJsonArray rows = type.isEmpty() ? ledger(r).all() : ledger(r).where("score_type", type);
    return ok(r.page(rows, "pageno", "pagesize"));
}

const Topic points([](Server& server) { server.on("V2.0/user/user_score_detail_list.html", entries); });

} // namespace

void addLedgerEntry(Request& r, const QString& type, int points, const QString& name, const QString& picture)
{
    addLedgerEntryFor(r, r.userId(), type, points, name, picture);
}

void addLedgerEntryFor(Request& r, const QString& userId, const QString& type, int points,
                       const QString& name, const QString& picture)
{
    ledgerOf(r, userId).prepend(entry(r, type, points, name, picture, r.timestamp()));
}

} // namespace sandbox
