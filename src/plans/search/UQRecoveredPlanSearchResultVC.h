#pragma once

#include "models/RecoveryPlanRecords.h"
#include "routes/PlansRoutes.h"
#include "ui/lists/PagedList.h"
#include "ui/page/ZVSuperViewController.h"

/// The plans that a search has found, each leading to its start page.
class UQRecoveredPlanSearchResultVC : public ZVSuperViewController {
public:
    explicit UQRecoveredPlanSearchResultVC(const routes::PlanSearchResults& route)
        : searchKey(route.searchKey)
    {
    }

protected:
    void viewDidLoad() override;

private:
    void open(const UQRecoveredPlanMainCategoryModel& plan);

    const QString searchKey;
    PagedList<UQRecoveredPlanMainCategoryModel> plans;
};
