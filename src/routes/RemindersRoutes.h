#pragma once

#include "routes/Routes.h"

namespace routes {

/// UQMedicationRemindMainVC: the user's medication reminders.
struct MedicationReminders {};

/// UQMRAddRemindVC.
struct AddMedicationReminder {};

} // namespace routes
