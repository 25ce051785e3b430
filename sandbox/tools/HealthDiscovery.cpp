#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

QString columnName(Request& r, const QString& id)
{
    for (const QJsonValue column : r.list("tools/eating-columns.json"))
        if (column["id"].toString() == id)
            return column["name"].toString();
    return {};
}

const Topic healthDiscovery([](Server& server) {
    server.on("V2.0/banner/ios/HealthTestList.json", [](Request& r) {
        return ok(QJsonObject{{"banner", r.list("tools/health-tests.json")}});
    });
    server.serve("hos/service/findHealthService2.json", "tools/discover.json");
    server.serve("V2.0/health_center/columnlist.json", "tools/eating-columns.json");
    server.on("V2.0/health_center/pagelist.json", [](Request& r) {
        const QString column = r["column_id"];
        const QJsonArray articles = where(r.list("tools/eating-articles.json"), "column_id", column);
        return ok(QJsonObject{{"column_name", columnName(r, column)},
                              {"eatlist", r.page(articles, "pageNo", "pageSize")}});
    });
});

} // namespace
} // namespace sandbox
