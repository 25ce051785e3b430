#pragma once

#include "models/RecoveryPlanRecords.h"
#include "platform/core/LatestRequest.h"
#include "routes/PlansRoutes.h"
#include "ui/lists/PagedList.h"
#include "ui/page/ZVSuperViewController.h"

#include <optional>

class UQRecoveredPlanStartView;
class UQRPSegmentView;

/// One plan before the user follows it: its picture and name, the admission date it will count from,
/// its overview and its comments, and the button that starts it or, when it runs, opens it.
class UQRecoveredPlanStartVC : public ZVSuperViewController {
public:
    explicit UQRecoveredPlanStartVC(const routes::PlanStart& route) : opened(route) {}

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;

private:
    void loadData(bool keepsPickedDate = false);
    void reloadData();
    void reloadButtonState();
    void onStartPlan();
    void startPlan();
    void showPlanDetail();
    void changeStartDate();
    void segmentControlValueChanged();
    View* rowFor(RowIndex index);
    qreal heightOf(RowIndex index) const;

    const routes::PlanStart opened;
    ListView* tableView = nullptr;
    UQRecoveredPlanStartView* startView = nullptr;
    UQRPSegmentView* segmentView = nullptr;
    View* bottomView = nullptr;
    Button* confirmButton = nullptr;
    Label* runningTitle = nullptr;
    View* overview = nullptr;
    Label* contentLabel = nullptr;
    std::optional<UQRecoveredPlanModel> planModel;
    ListBody* body = nullptr;
    PagedList<UQRPCommentModel> comments;
    bool commentsArrived = false; ///< a first page has come, perhaps an empty one
    LatestRequest load;
};
