#pragma once

#include "models/RecoveryPlanRecords.h"
#include "platform/scroll/ListView.h"
#include "ui/lists/NoDataPrompt.h"
#include "ui/page/ZVSuperViewController.h"

/// The plans the user has followed, each leading to its start page.
class UQRecoveredPlanHistoryVC : public ZVSuperViewController {
protected:
    void viewDidLoad() override;

private:
    void arrived();

    ListView* tableView = nullptr;
    QList<UQRecoveredPlanModel> datas;
    NoDataPrompt prompt;
};
