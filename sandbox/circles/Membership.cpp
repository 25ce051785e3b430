#include "sandbox/circles/Community.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

using namespace community;

/// In the order that the user has pinned them, the latest first; each with news until its page was opened.
QJsonArray myCircles(Request& r)
{
    const QJsonArray joined = where(shownCircles(r), "status", 1);
    if (!r.isLoggedIn())
        return joined;
    Table seen = r.myTable("circles/seen");
    QJsonArray ordered;
    for (const QJsonValue stuck : r.myTable("circles/stuck").all()) {
        const QJsonObject circle = find(joined, "id", stuck["id"]);
        if (!circle.isEmpty())
            ordered << circle;
    }
    for (const QJsonValue circle : joined)
        if (find(ordered, "id", circle["id"]).isEmpty())
            ordered << circle;
    QJsonArray shown;
    for (const QJsonValue circle : ordered)
        shown << merged(circle.toObject(), {{"isred", int(!seen.contains("id", circle["id"]))}});
    return shown;
}

const Topic membership([](Server& server) {
    server.on("V2.0/circle/giveMeCircleList.json", [](Request& r) { return ok(myCircles(r)); });
    server.on("V2.0/circle/myCircleList.json", [](Request& r) { return ok(myCircles(r)); });
    server.on("V2.0/circle/myCircleCount.json", [](Request& r) { return ok(myCircles(r).size()); });
    server.on("V2.0/circle/hotCircleList.json",
              [](Request& r) { return ok(slice(where(shownCircles(r), "status", 0), 0, 8)); });

    server.on("V2.0/circle/stickMyCircle.json", [](Request& r) {
        if (find(myCircles(r), "id", r["type_id"]).isEmpty())
            return refuse("请先加入该圈子");
        Table stuck = r.myTable("circles/stuck");
        stuck.remove("id", r["type_id"]);
        stuck.prepend({{"id", r["type_id"]}});
        return ok();
    });
    server.on("V2.0/circle/suggestCircle2.json",
              [](Request& r) { return ok(slice(where(shownCircles(r), "status", 0), 0, 4)); });
    server.on("V2.0/circle/getCircleParentList.json",
              [](Request& r) { return ok(r.list("circles/types.json")); });
    server.on("V2.0/circle/getMoreCircleList3.json", [](Request& r) {
        return ok(r.page(where(shownCircles(r), "type_id", r["type_id"]), "pageNo", "pageSize"));
    });
    // Near the place that was named, or everywhere.
    server.on("V2.0/circle/getMoreCircleList2.json", [](Request& r) {
        QJsonArray circles = shownCircles(r);
        if (!r["city_code"].isEmpty())
            circles = where(circles, "city_code", r["city_code"]);
        else if (!r["province_code"].isEmpty())
            circles = where(circles, "prov_code", r["province_code"]);
        return ok(QJsonObject{{"clist", r.page(circles, "pageNo", "pageSize")},
                              {"info", circles.isEmpty() ? QJsonValue() : circles.first()}});
    });

    // `status` is the state before the change.
    server.on("V2.0/circle/addQuanziOrExit.json", [](Request& r) {
        if (find(shownCircles(r), "id", r["type_id"]).isEmpty())
            return refuse("该圈子不存在");
        setBond(r, Bond::Membership, r["type_id"], r.number("status") == 0);
        return ok();
    });
});

} // namespace
} // namespace sandbox
