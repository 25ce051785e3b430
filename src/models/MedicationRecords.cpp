#include "models/MedicationRecords.h"

#include "Common/json/Readers.h"
#include "Common/time/DateFormat.h"
#include "models/Records.h"

namespace {
constexpr qint64 PunchWindowSeconds = 600;
}

QDateTime doseMoment(QDate day, const QString& timing)
{
    const QDateTime time = dateFromString(timing, DoseTimeFormat);
    return time.isValid() ? QDateTime(day, time.time()) : QDateTime();
}

QString frequencyDayString(int frequencyDay)
{
    return frequencyDay == 1 ? "每天" : frequencyDay == 2 ? "隔天" : "";
}

QString doseTitle(const QString& timing, int frequencyDay)
{
    return timing + "（" + frequencyDayString(frequencyDay) + "）";
}

UQMedicinalPunchModel UQMedicinalPunchModel::from(const QJsonValue& json)
{
    return {.ID = getIntValueForKey(json, "id"),
            .isPunched = getBoolValueForKey(json, "ispunched"),
            .frequencyDay = getIntValueForKey(json, "frequencyday"),
            .timing = getStringValueForKey(json, "timing")};
}

UQMedicinalPunchModel::State UQMedicinalPunchModel::state(QDate day, const QDateTime& now) const
{
    const QDateTime moment = doseMoment(day, timing);
    if (moment.isValid() && moment > now)
        return State::Coming;
    if (isPunched)
        return State::Punched;
    return moment.isValid() && moment.secsTo(now) < PunchWindowSeconds ? State::Due : State::Missed;
}

void markPunched(QList<UQMedicinalPunchModel>& doses, qint64 doseId)
{
    if (const auto dose = std::ranges::find(doses, doseId, &UQMedicinalPunchModel::ID); dose != doses.end())
        dose->isPunched = true;
}

UQMedicinalPunchDay UQMedicinalPunchDay::from(const QJsonValue& json)
{
    return {.day = QDate::fromString(getStringValueForKey(json, "punchday"), MedicationDayFormat),
            .doses = recordsFrom<UQMedicinalPunchModel>(json["punchlist"])};
}

UQDrugLookup UQDrugLookup::from(const QJsonValue& json)
{
    return {.isFound = getBoolValueForKey(json, "isfound"),
            .drugName = getStringValueForKey(json, "drugname")};
}

UQMRFrequencyModel UQMRFrequencyModel::from(const QJsonValue& json)
{
    return {.ID = getIntValueForKey(json, "id"),
            .typeName = getStringValueForKey(json, "typename"),
            .timings = textsOf(json["timing"]),
            .frequencyDay = getIntValueForKey(json, "frequencyday")};
}

UQMedicinalModel UQMedicinalModel::from(const QJsonValue& json)
{
    const QJsonValue frequency = json["frequency"];
    return {.ID = getIntValueForKey(json, "id"),
            .drugName = getStringValueForKey(json, "drugname"),
            .specfication = getStringValueForKey(json, "specfication"),
            .punchList = recordsFrom<UQMedicinalPunchModel>(json["punchlist"]),
            .remainDay = getIntValueForKey(json, "remainday"),
            .endDate = getStringValueForKey(json, "enddate"),
            .drugCode = getStringValueForKey(json, "drugcode"),
            .ufrequencyday = getIntValueForKey(json, "ufrequencyday"),
            .nextRemindTime = getStringValueForKey(json, "nextRemindTime"),
            .utiming = textsOf(json["utiming"]),
            .frequencyModel =
                frequency.isObject() ? std::optional(UQMRFrequencyModel::from(frequency)) : std::nullopt,
            .hasRing = getBoolValueForKey(json, "hasring"),
            .hasShake = getBoolValueForKey(json, "hasshake"),
            .notFinishedPunch = getIntValueForKey(json, "notFinishedPunch"),
            .finishedPunch = getIntValueForKey(json, "finishedPunch")};
}
