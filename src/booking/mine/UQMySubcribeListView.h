#pragma once

#include "models/UQSubcribeInfoModel.h"
#include "ui/lists/ZVViewWithPullRefresh.h"

/// The user's bookings, ten at a time.
class UQMySubcribeListView : public ZVViewWithPullRefresh {
public:
    explicit UQMySubcribeListView(const Frame& frame);

    void firstLoad() { bookings.refresh(); }
    /// Shows what the code of a cancellation's reply means for the booking.
    void changeAndRefresh(const QString& reservationId, const QString& code);
    /// Leads to where a booking is made.
    virtual void jumpAppointmentController();

protected:
    void reLoadView() override;

private:
    void layOutNoDataPrompt();
    View* rowAt(RowIndex index);
    void request(const PageLoad<UQSubcribeInfoModel>& page);
    void openBooking(RowIndex index);
    void reviewDoctor(const UQSubcribeInfoModel& booking);
    void setField(const QString& reservationId, QString UQSubcribeInfoModel::*field, const QString& value);

    PagedList<UQSubcribeInfoModel> bookings;
    bool lastAskedFirstPage = true;
    View* noDataPrompt = nullptr;
};

/// The same list, from which booking begins at the departments.
class UQMyPlusSignView : public UQMySubcribeListView {
public:
    using UQMySubcribeListView::UQMySubcribeListView;

    void jumpAppointmentController() override;
};
