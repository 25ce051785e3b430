#include "sandbox/points/Balance.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

/// The highest level whose experience the caller has; 0 for a visitor.
int levelOf(Request& r)
{
    if (!r.isLoggedIn())
        return 0;
    const int experience = balanceOf(r).value("h_score").toInt();
    int level = 0;
    for (const QJsonValue entry : r.list("points/levels.json"))
        if (experience >= entry["h_score"].toInt())
            level = entry["level"].toInt();
    return level;
}

bool owns(Request& r, const QJsonValue& medal)
{
    if (!r.isLoggedIn())
        return false;
    const QString rule = medal["rule"].toString();
    return rule == "registered" || (rule == "signed" && !r.myState("points/sign-in").isEmpty());
}

QJsonObject medalFor(Request& r, const QJsonValue& medal)
{
    QJsonObject shown = medal.toObject();
    shown.remove("rule");
    shown["isFinished"] = owns(r, medal) ? "1" : "0";
    return shown;
}

Reply levelRights(Request& r)
{
    const int level = levelOf(r);
    QJsonArray entries;
    for (const QJsonValue entry : r.list("points/levels.json"))
        entries << merged(entry.toObject(), {{"userLevel", level}});
    return ok(entries);
}

Reply userLevel(Request& r)
{
    const QJsonArray levels = r.list("points/levels.json");
    const int level = levelOf(r);
    const QJsonObject next = find(levels, "level", level + 1);
    return ok(QJsonObject{{"nowLevel", level},
                          {"h_score", r.isLoggedIn() ? balanceOf(r).value("h_score") : 0},
                          {"nextHscore", next.isEmpty() ? QJsonValue() : next["h_score"]},
                          {"nextSignScore", 5},
                          {"nextSignHscore", 2},
                          {"list", levels}});
}

Reply medals(Request& r)
{
    QJsonArray shown;
    for (const QJsonValue medal : r.list("points/medals.json"))
        shown << medalFor(r, medal);
    return ok(shown);
}

Reply medal(Request& r)
{
    const QJsonObject found = find(r.list("points/medals.json"), "id", r["id"]);
    if (found.isEmpty())
        return refuse("勋章不存在");
    return ok(medalFor(r, found));
}

const Topic level([](Server& server) {
    server.on("V2.0/level/getLevelRight", levelRights);
    server.on("V2.0/health_center/levelList.json", userLevel);
    server.on("V2.0/honor/getHonor.json", medals);
    server.on("V2.0/honor/honorInfoById.json", medal);
    server.on("V2.0/health_center/heroList.json",
              [](Request& r) { return ok(r.page(r.list("points/heroes.json"), "pageNo", "pageSize")); });
});

} // namespace
} // namespace sandbox
