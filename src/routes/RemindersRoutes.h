#pragma once

#include "routes/Routes.h"

#include <QJsonArray>

namespace routes {

/// UQMedicationRemindMainVC: the user's medication reminders.
struct MedicationReminders {
    /// The reminders as the server sends them, when the opener has just fetched them.
    QJsonArray datas;
};

/// UQMRAddRemindVC.
struct AddMedicationReminder {};

} // namespace routes
