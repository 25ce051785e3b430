/// The page of one of the user's bookings.
#pragma once

#include "models/UQSubcribeInfoModel.h"
#include "platform/controls/Popup.h"
#include "routes/BookingRoutes.h"
#include "ui/page/ZVSuperViewController.h"

/// One booking in full, with the way to cancel it while the server allows that.
class UQGHBookingDetailVC : public ZVSuperViewController {
public:
    explicit UQGHBookingDetailVC(const routes::BookingDetail& route) : opened(route) {}

protected:
    void viewDidLoad() override;
    void didLeaveStack() override;
    void reLoadView() override;

private:
    void request();
    void detailArrived(const UQSubcribeInfoModel& booking);
    void detailFailed(const RequestError& error);
    void layoutScrollView(const UQSubcribeInfoModel& booking);

    void loadBookingAlert();
    void sureBtnClick();

    const routes::BookingDetail opened;
    View* subBottomView = nullptr;
    QPointer<Popup> uqAlertView;
};
