#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

constexpr int MothersCircleId = 204; // "孕妈交流" in circles/circles.json

Table records(Request& r)
{
    return r.myTable("tools/fetal-records", "tools/fetal-records.json");
}

QJsonObject& settings(Request& r)
{
    QJsonObject& mine = r.myState("tools/fetal-reminders");
    if (mine.isEmpty())
        mine = {{"id", r.userId()}, {"remindTime", "09:00,12:00,21:00"}, {"isopen", "000"}};
    return mine;
}

const Topic fetalMovement([](Server& server) {
    server.on("V2.0/htools/saveFetalMovementRecord.json", [](Request& r) {
        // An upload sent again, after its reply was lost, is the same hour.
        const QJsonObject hour = r.pick({"starttime", "endtime", "count"});
        if (!records(r).update("starttime", hour["starttime"], hour))
            records(r).prepend(hour);
        return ok();
    });
    server.on("V2.0/htools/findFetalMovementRecord.json",
              [](Request& r) { return ok(r.page(records(r).all(), "pageNo", "pageSize")); });
    server.on("V2.0/htools/findFetalMovementRemind.json", [](Request& r) { return ok(settings(r)); });
    server.on("V2.0/htools/modifyFetalMovementRemind.json", [](Request& r) {
        settings(r) = merged(settings(r), r.pick({"remindTime", "isopen"}));
        return ok();
    });
    server.on("V2.0/htools/getYuMaQuanId.json", [](Request&) { return ok(MothersCircleId); });
});

} // namespace
} // namespace sandbox
