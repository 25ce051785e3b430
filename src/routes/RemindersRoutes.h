#pragma once

#include "models/MedicationRecords.h"
#include "routes/Routes.h"

namespace routes {

/// UQMedicationRemindMainVC: the user's medication reminders.
struct MedicationReminders {
    /// The reminders, when the opener has just fetched them.
    QList<UQMedicinalModel> plans;
};

/// UQMRAddRemindVC.
struct AddMedicationReminder {};

/// UQMedicationRemindDetailVC.
struct MedicationReminderDetail {
    int remindID = 0;
};

/// UQMRScanCodeVC. Its callback is not called when the user would rather type the name.
struct ScanDrugCode {
    Callback<const QString& /*name*/, const QString& /*code*/> completion;
};

/// UQMRSignedRecordVC: the doses of one plan, month by month.
struct PunchRecord {
    int remindID = 0;
    int finishedPunch = 0;
    int notFinishedPunch = 0;
};

} // namespace routes
