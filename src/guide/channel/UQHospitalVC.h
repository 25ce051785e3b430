/// The page of the user's own hospitals: visited, favourite and browsed.
#pragma once

#include "guide/GuidePage.h"
#include "models/HospitalChannelRecords.h"
#include "platform/scroll/ListView.h"

/// The user's own hospitals: visited, favourite and browsed.
class UQHospitalVC : public GuidePage {
protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void reLoadView() override { requestHospital(); }

private:
    using Group = UQHOspitalInfoCategoryModel;

    void setupList();
    void setupEmptyView();
    void requestHospital();
    void reload();
    void openHospital(RowIndex index);
    void deleteHospital(RowIndex index);
    void hospitalDeleted(Group::Type type, const QString& hospitalId);
    void searchHoiptialClick();

    QList<Group> arrayData;
    View* body = nullptr; ///< holds all that comes and goes, so that the search stays above it
    ListView* m_tableView = nullptr;
    View* emptyView = nullptr;
};
