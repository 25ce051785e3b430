#include "sandbox/booking/Directory.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

Reply groups(Request& r)
{
    QJsonArray rows;
    for (const auto& speciality : directory::specialities(r)) {
        const QJsonObject group{{"dept_id", speciality.groupId}, {"dept_name", speciality.groupName}};
        if (!rows.contains(group))
            rows.append(group);
    }
    return ok(rows);
}

Reply departmentsOfGroup(Request& r)
{
    QJsonArray rows;
    for (const auto& speciality : directory::specialities(r)) {
        if (speciality.groupId == r["parent_id"])
            rows.append(QJsonObject{{"dept_id", speciality.id}, {"dept_name", speciality.name}});
    }
    return ok(rows);
}

const Topic catalogue([](Server& server) {
    server.on("V2.0/treat/getTwodeptList.json", groups);
    server.on("V2.0/treat/getUqdeptList.json", departmentsOfGroup);
});

} // namespace
} // namespace sandbox
