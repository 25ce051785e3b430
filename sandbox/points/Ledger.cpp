#include "sandbox/points/Ledger.h"

#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

Table ledgerOf(Request& r, const QString& userId)
{
    return r.table("points/ledger@" + userId, "points/ledger.json");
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
    const bool exchange = type == "B";
    ledgerOf(r, userId).prepend({{"id", r.nextId()},
                                 {"score_type", type},
                                 {"score", QString::number(points)},
                                 {"source_name", exchange ? name : QString()},
                                 {"source_type_desc", exchange ? QString() : name},
                                 {"source_type", exchange ? "2" : ""},
                                 {"source_img", picture},
                                 {"is_used", 0},
                                 {"modify_time", r.now().toString("yyyy-MM-dd HH:mm:ss")}});
}

} // namespace sandbox
