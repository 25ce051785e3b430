#include "sandbox/booking/Directory.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

Reply hospitals(Request& r)
{
    QJsonArray rows;
    for (const auto& hospital :
         r.has("city_code") ? directory::hospitalsIn(r, r["city_code"]) : directory::hospitals(r))
        rows.append(QJsonObject{{"station_id", hospital.id},
                                {"station_name", hospital.name},
                                {"img_url", hospital.logo},
                                {"weiguanwang_url", r.address() + "/pages/hospital?title=" + hospital.name}});
    return ok(r.page(rows, "pageNo", "pageSize"));
}

const Topic speedUpPage([](Server& server) {
    server.serve("hos/service/speedUpNetHasSn.json", "wifi/speed-up-services.json");
    server.serve("hos/service/seeDoctorService.json", "wifi/visit-services.json");
    server.serve("V2.0/banner/ios/davudiroviz_banner.json", "wifi/sponsors.json");
    server.on("hos/service/hospitalList.json", hospitals);
});

} // namespace
} // namespace sandbox
