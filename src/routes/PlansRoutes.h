#pragma once

#include "routes/Routes.h"

namespace routes {

/// UQRecoveredPlanMainVC: the plans on offer, by department and by search.
struct RecoveryPlans {};

/// The plans whose names or overviews hold the words; one of the health search's result pages.
struct PlanSearchResults {
    QString searchKey;
};

/// UQRecoveredPlanHistoryVC: the plans the user has followed.
struct PlanHistory {};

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

/// UQRecoveredPlanCommentVC: what patients say of a plan, and a place to add to it.
struct PlanComments {
    int planID = 0;
};

/// UQRecoveredPlanShareVC: the invitation to the plans, as a QR code and to social services.
struct PlanShare {};

} // namespace routes
