#pragma once

#include "api/frame/Callbacks.h"
#include "models/MedicationRecords.h"

/// The calls of the medication reminders. The server knows the user from the request's headers.
namespace UQMedicinalRequest {

/// Needs the setting keys/drug_lookup_sign.
void getMedicinalInfoByCode(const QString& code, OnRecord<UQDrugLookup> success, OnError failure);
void getAllFrequencyWithCompletion(Callback<const QList<UQMRFrequencyModel>&> success, OnError failure);

/// Creates a plan for the id 0. The times that are saved are those of the plan's frequency.
void saveRemindPlanByRemindID(int remindId, const UQMedicinalModel& plan, Action success, OnError failure);
void getRemindDetailByRemindID(int remindId, Callback<const UQMedicinalModel&> success, OnError failure);
void deleteRemindPlanByRemindID(int remindId, Action success, OnError failure);

/// Also schedules the medication notifications afresh from the list.
void getRemindListWithCompletion(OnRecords<UQMedicinalModel> success, OnError failure);

/// Posts MedicationRemindSigned before it completes.
void punchCardByID(int doseId, const QDateTime& time, Action success, OnError failure);
/// The days of a month that have doses. Without a month, the server picks one.
void getPunchRecordByRemindID(int remindId, std::optional<QDate> month,
                              OnRecords<UQMedicinalPunchDay> success, OnError failure);

} // namespace UQMedicinalRequest
