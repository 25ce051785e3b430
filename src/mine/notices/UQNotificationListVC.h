#pragma once

#include "models/UQNotificationListModel.h"
#include "routes/MineRoutes.h"
#include "ui/lists/UQTableListSuperVC.h"

/// The operator's notices to the user, system or welfare, in pages of ten.
class UQNotificationListVC : public UQTableListSuperVC {
public:
    explicit UQNotificationListVC(const routes::Notices& route = {});

protected:
    void viewDidLoad() override;

private:
    void request(const PageLoad<UQNotificationListModel>& page);
    void open(const UQNotificationListModel& notice);

    routes::Notices::Kind type;
    ListView* m_tableView = nullptr;
    PagedList<UQNotificationListModel> notices;
};
