#include "sandbox/booking/Schedule.h"

namespace sandbox {
namespace {

constexpr int daysAhead = 14;
constexpr int minutesPerSlot = 20;

Table heldSlots(Request& request)
{
    return request.table("booking/held-slots");
}

bool isExpert(const directory::Doctor& doctor)
{
    return doctor.post.contains("主任");
}

/// Some doctors and days are booked out or called off, so that every state can be seen.
Availability plannedAvailability(const directory::Doctor& doctor, int surgeryIndex)
{
    if (doctor.rank == 3 || surgeryIndex == 2)
        return Availability::Full;
    return surgeryIndex == 4 ? Availability::Suspended : Availability::Open;
}

} // namespace

ClinicSession sessionOf(const directory::Doctor& doctor)
{
    return doctor.worksMornings ? ClinicSession{QTime(8, 0), QTime(12, 0)}
                                : ClinicSession{QTime(13, 30), QTime(17, 0)};
}

QDate surgeryDayUpTo(const directory::Doctor& doctor, QDate day)
{
    for (int back = 0; back < 7; ++back)
        if (doctor.weekdays.contains(day.addDays(-back).dayOfWeek()))
            return day.addDays(-back);
    return day;
}

Slot slotAt(const directory::Doctor& doctor, QDate date, int number)
{
    return {QString("%1-%2-%3").arg(doctor.code, date.toString("yyyyMMdd"), QString::number(number)), number,
            QDateTime(date, sessionOf(doctor).opens.addSecs((number - 1) * minutesPerSlot * 60))};
}

QList<Surgery> surgeriesOf(Request& request, const directory::Doctor& doctor)
{
    constexpr int rankOnLeave = 6;
    if (doctor.rank == rankOnLeave)
        return {};

    const Table held = heldSlots(request);
    QList<Surgery> surgeries;
    for (int day = 1; day <= daysAhead; ++day) {
        Surgery surgery{.date = request.now().date().addDays(day)};
        if (!doctor.weekdays.contains(surgery.date.dayOfWeek()))
            continue;
        surgery.availability = plannedAvailability(doctor, surgeries.size());
        if (surgery.availability == Availability::Open) {
            const ClinicSession session = sessionOf(doctor);
            const int slotsThatFit = session.opens.secsTo(session.closes) / 60 / minutesPerSlot;
            const int slotCount = std::min(7 + (surgery.date.day() + doctor.rank) % 5, slotsThatFit);
            for (int number = 1; number <= slotCount; ++number)
                if (const Slot slot = slotAt(doctor, surgery.date, number); !held.contains("code", slot.code))
                    surgery.freeSlots += slot;
            if (surgery.freeSlots.isEmpty())
                surgery.availability = Availability::Full;
        }
        surgeries += surgery;
    }
    return surgeries;
}

std::optional<directory::Doctor> doctorOfSlot(const Request& request, const QString& slotCode)
{
    return directory::doctorWithCode(request, slotCode.section('-', 0, 0));
}

void holdSlot(Request& request, const QString& slotCode)
{
    heldSlots(request).put("code", {{"code", slotCode}});
}

void releaseSlot(Request& request, const QString& slotCode)
{
    heldSlots(request).remove("code", slotCode);
}

QString registrationTypeOf(const directory::Doctor& doctor)
{
    return isExpert(doctor) ? "专家门诊" : "普通门诊";
}

QString feeOf(const directory::Doctor& doctor)
{
    return doctor.post == "主任医师" ? "50.00" : isExpert(doctor) ? "30.00" : "15.00";
}

} // namespace sandbox
