#pragma once

#include "routes/Routes.h"

namespace routes {

/// UQRecoveredPlanMainVC.
struct RecoveryPlans {};

/// UQRecoveredPlanStartVC: a plan that the user may start.
struct PlanStart {
    QString planID;
    bool showOtherPlan = false;
};

/// UQRecoveredPlanDetailVC: the user's running plan, at today.
struct RunningPlan {};

/// UQRecoveredPlanItemVC: the notes of one task.
struct PlanTask {
    QString taskID;
};

} // namespace routes
