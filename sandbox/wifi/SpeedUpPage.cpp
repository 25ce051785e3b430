#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

Reply hospitals(Request& r)
{
    QJsonArray rows = r.list("wifi/hospitals.json");
    if (r.has("city_code"))
        rows = where(rows, "city_code", r["city_code"]);

    QJsonArray page;
    for (const QJsonValue& row : r.page(rows, "pageNo", "pageSize")) {
        const QString id = text(row["station_id"]);
        page.append(merged(row.toObject(), {{"img_url", r.address() + "/pictures/hospital/" + id},
                                            {"weiguanwang_url", r.address() + "/pages/hospital?title="
                                                                    + text(row["station_name"])}}));
    }
    return ok(page);
}

const Topic speedUpPage([](Server& server) {
    server.serve("hos/service/speedUpNetHasSn.json", "wifi/speed-up-services.json");
    server.serve("hos/service/seeDoctorService.json", "wifi/visit-services.json");
    server.serve("V2.0/banner/ios/davudiroviz_banner.json", "wifi/sponsors.json");
    server.on("hos/service/hospitalList.json", hospitals);
});

} // namespace
} // namespace sandbox
