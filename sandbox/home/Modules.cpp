#include "sandbox/booking/Directory.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

QJsonValue moduleLists(const Request& r)
{
    return r.data("home/module-lists.json");
}

QJsonArray modulesWithIds(const Request& r, const QJsonValue& ids)
{
    const QJsonArray all = r.list("home/modules.json");
    QJsonArray modules;
    for (const QJsonValue id : ids.toArray())
        modules.append(find(all, "id", id));
    return modules;
}

/// Some groups of departments have a grid of their own, listed under the beginning of the group's name.
Reply homeGrid(Request& r)
{
    const QJsonObject grids = moduleLists(r)["home"].toObject();
    QString key = "usual";
    for (const auto& speciality : directory::specialities(r)) {
        for (const QString& group : grids.keys()) {
            if (speciality.id == r["deptId"] && speciality.groupName.startsWith(group))
                key = group;
        }
    }
    return ok(modulesWithIds(r, grids[key]));
}

Reply allModules(Request& r)
{
    QJsonArray groups;
    for (const QJsonValue group : moduleLists(r)["groups"].toArray())
        groups.append(QJsonObject{{"title", group["title"]}, {"data", modulesWithIds(r, group["modules"])}});
    return ok(groups);
}

const Topic modules([](Server& server) {
    server.on("V2.0/module/getHomePageModule.json", homeGrid);
    server.on("V2.0/module/findModuleByDept.json", homeGrid);
    server.on("V2.0/module/getAllModule.json", allModules);
    server.on("V2.0/module/findModule.json",
              [](Request& r) { return ok(search(r.list("home/modules.json"), {"name"}, r["key"])); });
    server.on("V2.0/module/findAssociationModule.json",
              [](Request& r) { return ok(modulesWithIds(r, moduleLists(r)["tools"])); });

    server.serve("hos/service/homeService.json", "home/tools.json");
    server.on("hos/getHospitalInfo.html", [](Request& r) {
        return ok(QJsonObject{{"hospital_name", "杭州湖滨医院"},
                              {"h5_url", r.address() + "/pages/hospital?title=杭州湖滨医院"}});
    });
    server.on("hos/nurse/getLoginAddress.json",
              [](Request& r) { return ok(r.address() + "/h5/service-booking.html"); });
});

} // namespace
} // namespace sandbox
