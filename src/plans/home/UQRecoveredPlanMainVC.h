#pragma once

#include "models/RecoveryPlanRecords.h"
#include "platform/core/LatestRequest.h"
#include "platform/scroll/ListView.h"
#include "ui/page/ZVSuperViewController.h"

/// Where a plan is found: the departments on the left, the chosen one's plans on the right, and a
/// search for plans above them.
class UQRecoveredPlanMainVC : public ZVSuperViewController {
public:
    void goBack() override;

protected:
    void viewDidLoad() override;
    void reLoadView() override;

private:
    void requestDepartments();
    void departmentsArrived(const QList<UQRecoveredPlanMainCategoryModel>& departments);
    void requestPlans();
    void chooseDepartment(int row);
    void choosePlan(int row);
    void openSearch();

    QList<UQRecoveredPlanMainCategoryModel> dataSource;
    ListView* parentTable = nullptr;
    ListView* childTable = nullptr;
    int selectParentRow = 0;
    QPointer<Page> searchVC;
    View* backView = nullptr;
    LatestRequest departments;
    LatestRequest plans;
};
