#include "sandbox/booking/Schedule.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

using namespace directory;

Doctor askedDoctor(const Request& r)
{
    const auto doctor = doctorWithCode(r, r["doc_code"]);
    if (!doctor)
        throw refuse("没有找到这位医生");
    return *doctor;
}

Reply departmentGroups(Request& r)
{
    const auto hospital = hospitalWithId(r, r["station_id"]);
    QJsonArray groups;
    if (!hospital)
        return ok(groups);
    Table table(groups);
    for (const Speciality& speciality : specialities(r)) {
        QJsonArray list = table.find("name", speciality.groupName).value("list").toArray();
        list += QJsonObject{{"code", departmentOf(*hospital, speciality).code}, {"name", speciality.name}};
        table.put("name", {{"name", speciality.groupName}, {"list", list}});
    }
    return ok(groups);
}

Availability availabilityOf(Request& r, const Doctor& doctor)
{
    const QList<Surgery> surgeries = surgeriesOf(r, doctor);
    if (surgeries.isEmpty())
        return Availability::NoSurgery;
    const bool isOpen =
        std::ranges::any_of(surgeries, [](const Surgery& s) { return !s.freeSlots.isEmpty(); });
    return isOpen ? Availability::Open : Availability::Full;
}

Reply doctorList(Request& r)
{
    QJsonArray rows;
    if (const auto department = departmentWithCode(r, r["dept_code"]))
        for (const Doctor& doctor : doctorsOf(r, *department))
            rows += QJsonObject{{"code", doctor.code},
                                {"name", doctor.name},
                                {"img_url", doctor.photo},
                                {"post", doctor.post},
                                {"hao_type", QString::number(int(availabilityOf(r, doctor)))},
                                {"skill", doctor.skill},
                                {"date", doctor.visitingTime()},
                                {"depid", department->code}};
    return ok(r.page(rows, "pageNo", "pageSize"));
}

Reply description(Request& r)
{
    const Doctor doctor = askedDoctor(r);
    return ok(QJsonObject{{"name", doctor.name},
                          {"img_url", doctor.photo},
                          {"hos_name", doctor.department.hospital.name},
                          {"department", doctor.department.speciality.name},
                          {"skill", doctor.skill},
                          {"post", doctor.post},
                          {"description", doctor.description}});
}

Reply slotDays(Request& r)
{
    const Doctor doctor = askedDoctor(r);
    QJsonArray days;
    for (const Surgery& surgery : surgeriesOf(r, doctor)) {
        QJsonArray list;
        for (const Slot& slot : surgery.freeSlots)
            list += QJsonObject{{"no", QString::number(slot.number)},
                                {"code", slot.code},
                                {"time", slot.time.toString("MM-dd HH:mm")}};
        const QString date = QLocale(QLocale::Chinese).toString(surgery.date, "yyyy-MM-dd ddd");
        days += QJsonObject{{"date", date + (doctor.worksMornings ? " 上午" : " 下午")},
                            {"type", registrationTypeOf(doctor)},
                            {"cost", feeOf(doctor) + "元"},
                            {"hao_type", int(surgery.availability)},
                            {"hos_name", doctor.department.hospital.name},
                            {"list", list}};
    }
    return ok(days);
}

const Topic doctors([](Server& server) {
    server.on("hos/guahao/getDepartmentList.html", departmentGroups);
    server.on("hos/guahao/getDoctorList.html", doctorList);
    server.on("hos/guahao/getDoctorDescription.html", description);
    server.on("hos/guahao/registerSubcribeTimeList.html", slotDays);
});

} // namespace
} // namespace sandbox
