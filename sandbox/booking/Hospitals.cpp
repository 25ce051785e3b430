#include "sandbox/booking/Directory.h"
#include "sandbox/common/AccessPoint.h"
#include "sandbox/common/SamplePage.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

using namespace directory;

QJsonObject recordOf(const Request& r, const Hospital& hospital)
{
    const QString ownPage = r.address() + "/h5/hospital/booking.html?station_id=" + hospital.id;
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

/// The booking page of a hospital that takes bookings on a web page of its own: its notes, and a way into its
/// departments.
Reply ownBookingPage(Request& r)
{
    const auto hospital = hospitalWithId(r, r["station_id"]);
    if (!hospital)
        return samplePage(r, "预约挂号", paragraphs({"没有找到这家医院，请返回后重新选择。"}));
    const QString departments =
        QString(R"html(<a class="button" onclick="window.QuorinBridge?.call('nativeHandler', )html"
                R"html({native_id: 1, paramter_name: {station_id: '%1'}})">选择科室预约</a>)html")
            .arg(hospital->id);
    return samplePage(
        r, hospital->name + "预约挂号",
        QString(
            "<p>在这里可以预约%1的门诊号源，最多可预约未来七天。</p>\n"
            "<h2>预约须知</h2>\n<p>请在就诊当天提前30分钟到门诊一楼取号；如不能按时就诊，请提前一天取消预约。</p>\n"
            "<h2>就诊时间</h2>\n<p>门诊周一至周五 8:00—12:00、13:30—17:00，周六上午开设普通门诊。</p>\n")
                .arg(hospital->name.toHtmlEscaped())
            + departments);
}

const Topic bookingHospitals([](Server& server) {
    server.on("h5/hospital/booking.html", ownBookingPage);
    server.on("hos/guahao/prov_city.json", [](Request& r) { return ok(provinces(r)); });
    server.on("hos/guahao/hospital_List.json", hospitalList);
    server.on("hos/guahao/current_hospital.json", currentHospital);
    server.on("hos/guahao/search_hospital", search);
    server.serve("V2.0/banner/ios/home_big_banner.html", "booking/banners.json");
});

} // namespace
} // namespace sandbox
