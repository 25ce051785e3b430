#include "sandbox/booking/Directory.h"
#include "sandbox/common/AccessPoint.h"
#include "sandbox/server/Server.h"

#include <QUrl>

namespace sandbox {
namespace {

using namespace directory;

QJsonObject recordOf(const Request& r, const Hospital& hospital)
{
    const QString ownPage =
        r.address() + "/pages/booking?title=" + QUrl::toPercentEncoding(hospital.name + "预约挂号");
    return {{"station_id", hospital.id},
            {"name", hospital.name},
            {"level", hospital.level},
            {"logo", hospital.logo},
            {"native_id", hospital.booksOnWeb ? 0 : 1},
            {"h5_url", hospital.booksOnWeb ? ownPage : ""}};
}

Reply hospitalList(Request& r)
{
    const QString level = QMap<QString, QString>{{"1", "三级甲等"}, {"2", "三级乙等"}}.value(r["level"]);
    QJsonArray rows;
    for (const Hospital& hospital : r["city_code"].isEmpty() ? hospitals(r) : hospitalsIn(r, r["city_code"]))
        if (level.isEmpty() || hospital.level == level)
            rows += recordOf(r, hospital);
    return ok(r.page(rows, "pageNo", "pageSize"));
}

Reply currentHospital(Request& r)
{
    if (!isOnHospitalWifi(r))
        return ok(QString("当前不在合作医院"));
    return ok(merged(recordOf(r, hospitals(r).first()), {{"is_current", "1"}}));
}

Reply search(Request& r)
{
    QJsonArray rows;
    for (const Hospital& hospital : hospitals(r))
        if (hospital.name.contains(r["q"]))
            rows += recordOf(r, hospital);
    return ok(r.page(rows, "pageNo", "pageSize"));
}

const Topic bookingHospitals([](Server& server) {
    server.on("hos/guahao/prov_city.json", [](Request& r) { return ok(provinces(r)); });
    server.on("hos/guahao/hospital_List.json", hospitalList);
    server.on("hos/guahao/current_hospital.json", currentHospital);
    server.on("hos/guahao/search_hospital", search);
    server.serve("V2.0/banner/ios/home_big_banner.html", "booking/banners.json");
});

} // namespace
} // namespace sandbox
