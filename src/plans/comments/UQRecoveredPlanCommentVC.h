#pragma once

#include "models/RecoveryPlanRecords.h"
#include "routes/PlansRoutes.h"
#include "ui/lists/PagedList.h"
#include "ui/page/ZVSuperViewController.h"

class TextView;

/// What patients say of a plan, ten at a time, and a bar at the bottom to add one's own.
class UQRecoveredPlanCommentVC : public ZVSuperViewController {
public:
    explicit UQRecoveredPlanCommentVC(const routes::PlanComments& route) : planID(route.planID) {}

protected:
    void viewDidLoad() override;

private:
    void submit();
    void layoutInputBar(qreal textHeight);

    const int planID;
    ListView* tableView = nullptr;
    View* bottomView = nullptr;
    TextView* textView = nullptr;
    PagedList<UQRPCommentModel> comments;
};
