#pragma once

#include "models/HealthCentreRecords.h"
#include "platform/scroll/ListView.h"
#include "ui/page/ZVSuperViewController.h"

/// Every level, with what it takes and what it gives; the user's own is marked.
class UQHealthLevelRightsVC : public ZVSuperViewController {
public:
    /// The level that the list marks: the last one, in list order, that the user has reached. A reply in
    /// which the user has reached none keeps the former value.
    qint64 myLevel = 0;

protected:
    void viewDidLoad() override;

private:
    void loadData();
    void initRewardHeights();

    ListView* tableView = nullptr;
    QList<UQLevelRight> datas;
    QList<qreal> rewardheights;
};
