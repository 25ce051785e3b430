#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

Table services(Request& r)
{
    return r.table("guide/services", "guide/services.json");
}

QJsonArray describedServices(Request& r)
{
    QJsonArray rows;
    for (const QJsonValue entry : services(r).all()) {
        const QString id = text(entry["id"]);
        const QString words = "?title=" + entry["title"].toString();
        const QString picture = r.address() + "/pictures/banner/service" + id + words
                                + "&w=750&h=352&subtitle=" + entry["content"].toString()
                                + "&icon=" + entry["icon"].toString();
        QJsonObject service = entry.toObject();
        service.remove("body"); // the service's own page tells it
        rows += merged(
            service, {{"typename", find(r.list("guide/service-types.json"), "id", entry["type_id"])["name"]},
                      {"img_url", picture},
                      {"h5_url", r.address() + "/pages/service" + id + words},
                      {"is_like", r.isLoggedIn() && r.myTable("guide/likes").contains("id", id) ? 1 : 0}});
    }
    return rows;
}

Reply like(Request& r)
{
    Table mine = r.myTable("guide/likes");
    if (mine.contains("id", r["id"]))
        return refuse("您已经赞过了");
    mine.append({{"id", r["id"]}});
    services(r).update("id", r["id"],
                       {{"like_num", services(r).find("id", r["id"])["like_num"].toInt() + 1}});
    return ok();
}

const Topic healthServices([](Server& server) {
    server.serve("V2.0/banner/ios/health_service.json", "guide/service-banners.json");
    server.serve("V2.0/health_center/healthServiceType.json", "guide/service-types.json");
    server.on("V2.0/health_center/healthServiceList.json",
              [](Request& r) { return ok(describedServices(r)); });
    server.on("V2.0/health_center/healthServiceListnew.json", [](Request& r) {
        const QJsonArray all = describedServices(r);
        return ok(
            r.page(r["type_id"].isEmpty() ? all : where(all, "type_id", r["type_id"]), "pageNo", "pageSize"));
    });
    server.on("V2.0/health_center/healthServiceLike.json", like);
});

} // namespace
} // namespace sandbox
