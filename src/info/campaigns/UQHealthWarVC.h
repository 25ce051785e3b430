#pragma once

#include "models/HealthCentreRecords.h"
#include "models/UQMySelectDnaModel.h"
#include "routes/InfoRoutes.h"
#include "ui/lists/PagedList.h"
#include "ui/page/ZVSuperViewController.h"

class UQSegmentNewScrollView;

/// The operator's health campaigns, by category.
class UQHealthWarVC : public ZVSuperViewController {
public:
    explicit UQHealthWarVC(const routes::HealthCampaigns& route) : title(route.title) {}

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void layoutSegment();
    void layoutHealthView();
    void didClick(int row);
    void open(const UQFightListModel& campaign);

    const QString title;
    UQSegmentNewScrollView* segment = nullptr;
    QList<UQMySelectDnaModel> filterArray;
    QString type_Id;
    PagedList<UQFightListModel> campaigns;
};
