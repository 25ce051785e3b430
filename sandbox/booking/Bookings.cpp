#include "sandbox/booking/Bookings.h"

#include "sandbox/booking/Schedule.h"
#include "sandbox/common/SamplePage.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

namespace Status {
const QString Waiting = "1";
const QString Visited = "2";
const QString Cancelled = "3";
} // namespace Status

QJsonObject bookingOf(const QString& id, const directory::Doctor& doctor, const Slot& slot,
                      const QJsonObject& patient)
{
    const directory::Department& department = doctor.department;
    const QString floor = QString::number(2 + department.speciality.groupId.toInt() % 4);
    return {{"yuyue_id", id},
            {"hao_code", slot.code},
            {"station_id", department.hospital.id},
            {"hos_name", department.hospital.name},
            {"department", department.speciality.name},
            {"dept_code", department.code},
            {"doc_code", doctor.code},
            {"doc_name", doctor.name},
            {"type", registrationTypeOf(doctor)},
            {"cost", feeOf(doctor)},
            {"no", QString::number(slot.number)},
            {"date_time", slot.time.toString("yyyy-MM-dd HH:mm")},
            {"place", QString("门诊楼%1层 %2诊区").arg(floor, department.speciality.groupName)},
            {"pwd", QString::number(10000000 + id.toLongLong() * 7919311 % 90000000)},
            {"patient_id", patient["id"]},
            {"patient_name", patient["name"]},
            {"id_no", patient["id_no"]},
            {"phone", patient["phone"]},
            {"visit_type", "1"},
            {"status", Status::Waiting},
            {"can_cancel", "1"},
            {"new_read", "0"},
            {"canReview", "0"}};
}

QJsonArray sampleHistory(Request& r)
{
    QJsonArray history;
    for (const QJsonValue visit : r.list("booking/history.json")) {
        const auto doctor = directory::doctorWithCode(r, text(visit["doctor"])).value();
        const int count = history.size();
        const QDate day = surgeryDayUpTo(doctor, r.now().date().addDays(visit["day"].toInt()));
        const Slot slot = slotAt(doctor, day, 1 + count * 3 % 7);
        history += merged(
            bookingOf(QString::number(101 + count), doctor, slot, myPatients(r).find("id", visit["patient"])),
            {{"status", visit["status"]},
             {"can_cancel", visit["status"] == Status::Waiting ? "1" : "0"},
             {"new_read", visit["new_read"].toString("0")},
             {"canReview", visit["canReview"].toString("0")}});
    }
    return history;
}

QJsonObject askedBooking(Request& r)
{
    const QJsonObject booking = myBookings(r).find("yuyue_id", r["yuyue_id"]);
    if (booking.isEmpty())
        throw refuse("没有找到这条预约");
    return booking;
}

Reply confirm(Request& r)
{
    const QJsonObject patient = myPatients(r).find("id", r["patient_id"]);
    if (patient.isEmpty())
        return refuse("就诊人不存在");
    const auto doctor = doctorOfSlot(r, r["hao_code"]);
    if (!doctor)
        return refuse("号源不存在");

    for (const Surgery& surgery : surgeriesOf(r, *doctor))
        for (const Slot& slot : surgery.freeSlots)
            if (slot.code == r["hao_code"]) {
                const QString id = r.nextId();
                holdSlot(r, slot.code);
                myBookings(r).prepend(merged(bookingOf(id, *doctor, slot, patient), r.pick({"visit_type"})));
                return ok(id);
            }
    return refuse("该号源已被预约，请选择其他时间");
}

Reply list(Request& r)
{
    QJsonArray rows;
    for (const QJsonValue row : r.page(myBookings(r).all(), "pageNo", "pageSize")) {
        const QString comments =
            r.address() + "/h5/hospital/comments.html?station_id=" + text(row["station_id"]);
        rows += merged(row.toObject(),
                       {{"hospital_comment_url", row["status"] == Status::Visited ? comments : ""}});
    }
    return ok(rows);
}

Reply detail(Request& r)
{
    const QJsonObject booking = askedBooking(r);
    myBookings(r).update("yuyue_id", r["yuyue_id"], {{"new_read", "0"}});
    const QString banner = "/pictures/banner/booking?w=710&h=180&icon=redeem&title=积分兑好礼";
    return ok(merged(booking, {{"activity_img_url", r.address() + banner},
                               {"activity_url_type", 1},
                               {"information_list", r.list("booking/related-articles.json")}}));
}

Reply cancel(Request& r)
{
    const QJsonObject booking = askedBooking(r);
    if (booking["can_cancel"] != "1")
        return refuse("该预约已不能取消");
    myBookings(r).update("yuyue_id", r["yuyue_id"], {{"status", Status::Cancelled}, {"can_cancel", "0"}});
    releaseSlot(r, text(booking["hao_code"]));
    return ok();
}

directory::Hospital askedHospital(const Request& r)
{
    const auto hospital = directory::hospitalWithId(r, r["station_id"]);
    if (!hospital)
        throw refuse("没有找到这家医院");
    return *hospital;
}

/// Whether the outpatient clinic is calling patients: Monday to Friday 8:00–12:00 and 13:30–17:00, and on
/// Saturday mornings.
bool clinicIsCalling(const QDateTime& now)
{
    const int weekday = now.date().dayOfWeek();
    const QTime time = now.time();
    const bool morning = time >= QTime(8, 0) && time < QTime(12, 0);
    const bool afternoon = time >= QTime(13, 30) && time < QTime(17, 0);
    return (weekday <= Qt::Friday && (morning || afternoon)) || (weekday == Qt::Saturday && morning);
}

Reply queuePage(Request& r)
{
    const QString title = askedHospital(r).name + "排队叫号";
    if (!clinicIsCalling(r.now()))
        return samplePage(r, title,
                          paragraphs({"现在不是门诊时间，各科室暂未叫号。",
                                      "门诊周一至周五 8:00—12:00、13:30—17:00，周六上午开设普通门诊。"}));
    QString cards;
    for (const directory::Speciality& speciality : directory::specialities(r).first(6))
        cards += QString("<div class=\"card\"><b>%1</b><br>正在就诊：%2号</div>")
                     .arg(speciality.name, QString::number(1 + speciality.id.toInt() * 5 % 9));
    return samplePage(r, title, cards);
}

const Topic bookings([](Server& server) {
    server.on("hos/guahao/confirmSubcribe.html", confirm);
    server.on("hos/guahao/mySubcribeList.html", list);
    server.on("hos/guahao/subcribeDetail.html", detail);
    server.on("hos/guahao/cancelSubcribe.html", cancel);
    server.on("hos/guahao/waitVisitCount.html", [](Request& r) {
        return ok(QString::number(myBookings(r).where("status", Status::Waiting).size()));
    });
    server.on("hos/getQueueCallUrl.json", [](Request& r) {
        return ok(r.address() + "/h5/hospital/queue.html?station_id=" + askedHospital(r).id);
    });
    server.on("h5/hospital/queue.html", queuePage);
});

} // namespace

Table myBookings(Request& request)
{
    Table bookings = request.myTable("booking/bookings");
    // No booking is ever deleted, so an empty table has not been given its history yet.
    if (bookings.all().isEmpty() && hasSampleHistory(request))
        bookings.replaceAll(sampleHistory(request));
    return bookings;
}

} // namespace sandbox
