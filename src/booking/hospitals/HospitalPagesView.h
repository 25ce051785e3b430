#pragma once

#include "api/frame/Callbacks.h"
#include "models/UQGHHospitalListModel.h"
#include "ui/lists/ZVViewWithPullRefresh.h"

/// Opens the hospital's departments or its own web page, as its record says.
void openBookingHospital(const UQGHHospitalListModel& hospital);

/// The base of the paged lists of booking hospitals. A failure covers the table with the load-failed view,
/// whose button asks for the page that failed.
class HospitalPagesView : public ZVViewWithPullRefresh {
protected:
    HospitalPagesView(const Frame& frame, int pageSize, const QString& emptyText);

    virtual void requestHospital(const PageRequest& page, OnRecords<UQGHHospitalListModel> success,
                                 OnError failure) = 0;
    virtual void requestFailed();
    void reLoadView() override;

    PagedList<UQGHHospitalListModel> hospitals;

private:
    void ask(const PageLoad<UQGHHospitalListModel>& page);

    bool askedForFirst = true;
    /// What the load-failed view says of the last failure.
    QString failure;
};
