#pragma once

#include "sandbox/booking/Directory.h"

namespace sandbox {

/// The values of `hao_type`.
enum class Availability { Full = 1, Open = 2, Suspended = 3, NoSurgery = 4 };

struct Slot {
    QString code;
    int number = 0;
    QDateTime time;
};

/// A doctor's morning or afternoon.
struct Surgery {
    QDate date;
    Availability availability = Availability::Open;
    QList<Slot> freeSlots;
};

/// The hours of the outpatient clinic's morning or afternoon, within which a doctor's slots fall.
struct ClinicSession {
    QTime opens;
    QTime closes;
};
ClinicSession sessionOf(const directory::Doctor& doctor);
/// The day of the doctor's surgery that comes last on or before a day.
QDate surgeryDayUpTo(const directory::Doctor& doctor, QDate day);

/// The doctor's surgeries from tomorrow on, without the slots that users hold.
QList<Surgery> surgeriesOf(Request& request, const directory::Doctor& doctor);
/// The doctor's slot of this number on a day, free or not.
Slot slotAt(const directory::Doctor& doctor, QDate date, int number);
/// The doctor to whom a slot's code belongs.
std::optional<directory::Doctor> doctorOfSlot(const Request& request, const QString& slotCode);

void holdSlot(Request& request, const QString& slotCode);
void releaseSlot(Request& request, const QString& slotCode);

/// "专家门诊" or "普通门诊".
QString registrationTypeOf(const directory::Doctor& doctor);
/// In yuan.
QString feeOf(const directory::Doctor& doctor);

} // namespace sandbox
