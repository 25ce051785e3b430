#include "sandbox/booking/Directory.h"
#include "sandbox/common/AccessPoint.h"
#include "sandbox/common/SamplePage.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

using namespace directory;

constexpr char WholeCity[] = "全市医院";

QJsonObject recordOf(const Request& r, const Doctor& doctor)
{
    return {{"doctor_name", doctor.name},
            {"doctor_title", doctor.post},
            {"doctor_head_img", doctor.photo},
            {"hospital_name", doctor.department.hospital.name},
            {"dept", doctor.department.speciality.name},
            {"goodat_desc", doctor.skill},
            {"visit_time", doctor.visitingTime()},
            {"doctor_detail", r.address() + "/h5/doctor.html?code=" + doctor.code}};
}

/// One page of the asked department's doctors, in one hospital or in the whole city.
QJsonObject doctorsPage(const Request& r, const QString& hospitalName)
{
    const QList<Hospital> all = hospitals(r);
    const auto named = std::ranges::find(all, hospitalName, &Hospital::name);
    const City city = named != all.end() ? named->city : cityNamed(r, r["city"]).value_or(all.first().city);

    const QList<Speciality> catalogue = specialities(r);
    const auto speciality = std::ranges::find(catalogue, r["dept_name"], &Speciality::name);
    QJsonArray doctors;
    if (speciality != catalogue.end())
        for (const Hospital& hospital :
             named != all.end() ? QList{*named} : hospitalsIn(r, city.code).mid(0, 3))
            for (const Doctor& doctor : doctorsOf(r, departmentOf(hospital, *speciality)))
                doctors += recordOf(r, doctor);
    return {{"city", QJsonObject{{"city_code", city.code}, {"city_name", city.name}}},
            {"doctors", r.page(doctors, "pageNo", "pageSize")}};
}

Reply doctorsNearby(Request& r)
{
    const Hospital here = hospitals(r).first();
    const QJsonObject hospital = isOnHospitalWifi(r)
                                     ? QJsonObject{{"station_id", here.id}, {"hospital_name", here.name}}
                                     : QJsonObject{{"station_id", ""}, {"hospital_name", WholeCity}};
    return ok(merged(doctorsPage(r, hospital["hospital_name"].toString()), {{"hospital", hospital}}));
}

Reply hospitalsOfCity(Request& r)
{
    QJsonArray rows{QJsonObject{{"station_id", ""}, {"hospital_name", WholeCity}}};
    if (const auto city = cityNamed(r, r["city"]))
        for (const Hospital& hospital : hospitalsIn(r, city->code))
            rows += QJsonObject{{"station_id", hospital.id}, {"hospital_name", hospital.name}};
    return ok(rows);
}

Reply wellReviewed(Request& r)
{
    QString department = "妇产科";
    for (const Speciality& speciality : specialities(r))
        if (speciality.id == r["uq_deptId"])
            department = speciality.name;
    QJsonArray rows;
    for (const Hospital& hospital : hospitals(r))
        if (hospital.level == "三级甲等")
            rows += QJsonObject{{"id", hospital.id}, {"hos_name", hospital.name}, {"hos_dept", department}};
    return ok(rows);
}

Reply doctorPage(Request& r)
{
    const auto doctor = doctorWithCode(r, r["code"]);
    if (!doctor)
        return notFound();
    return samplePage(
        r, doctor->name + ' ' + doctor->post,
        paragraphs({doctor->description, "擅长：" + doctor->skill, "出诊时间：" + doctor->visitingTime()}));
}

const Topic doctorDirectory([](Server& server) {
    server.on("V2.0/treat/getHosBySnAndCity.json", doctorsNearby);
    server.on("V2.0/treat/getDocotrsList.json",
              [](Request& r) { return ok(doctorsPage(r, r["hospital_name"])); });
    server.on("V2.0/treat/getHosByCity.json", hospitalsOfCity);
    server.on("V2.0/treat/getCommendTop30ByDeptId.json", wellReviewed);
    server.on("h5/doctor.html", doctorPage);
});

} // namespace
} // namespace sandbox
