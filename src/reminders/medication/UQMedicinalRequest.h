#pragma once

#include "api/frame/Completion.h"
#include "reminders/medication/MedicationRecords.h"

/// The calls of the medication reminders. The server knows the user from the request's headers.
namespace UQMedicinalRequest {

using OnResult = Completion<const QJsonValue&>;

/// The result is {"isfound", "drugname"}. Needs the setting keys/drug_lookup_sign.
void getMedicinalInfoByCode(const QString& code, OnResult completion);
void getAllFrequencyWithCompletion(Completion<const QList<UQMRFrequencyModel>&> completion);

/// Creates a plan for the id 0. The times that are saved are those of the plan's frequency.
void saveRemindPlanByRemindID(int remindId, const UQMedicinalModel& plan, Completion<> completion);
void getRemindDetailByRemindID(int remindId, Completion<const UQMedicinalModel&> completion);
void deleteRemindPlanByRemindID(int remindId, Completion<> completion);

/// Both also schedule the medication notifications afresh from the list.
void getRemindListWithCompletion(Completion<const QList<UQMedicinalModel>&> completion);
void getRemindList(OnList success, OnError failure);

/// Posts MedicationRemindSigned before it completes.
void punchCardByID(int doseId, const QDateTime& time, OnResult completion);
/// The result is {"monthPunch": [{"punchday", "punchlist"}]}. Without a month, the server picks one.
void getPunchRecordByRemindID(int remindId, std::optional<QDate> month, OnResult completion);

} // namespace UQMedicinalRequest
