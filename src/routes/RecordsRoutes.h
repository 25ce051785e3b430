#pragma once

#include "routes/Routes.h"

namespace routes {

/// UQMedicalLaboratoryMainVC: examination items by category.
struct Examinations {};

/// UQMLExamineDetailVC.
struct ExaminationDetail {
    qint64 projectID = 0;
};

/// UQMLRemindManageVC: the user's examination reminders.
struct ExaminationReminders {};

} // namespace routes
