/// The page that follows a successful booking.
#pragma once

#include "models/UQSubcribeInfoModel.h"
#include "platform/scroll/ScrollView.h"
#include "routes/BookingRoutes.h"
#include "ui/page/ZVSuperViewController.h"

/// What follows a booking: how it stands, the pick-up code, and what to know before the visit.
class UQGHBookingSuccessVC : public ZVSuperViewController {
public:
    explicit UQGHBookingSuccessVC(const routes::BookingSuccess& route) : booked(route) {}

protected:
    void viewDidLoad() override;

private:
    void request();
    void detailArrived(const UQSubcribeInfoModel& booking);
    void requestQueueCall();
    void detailFailed(const QString& message);
    void backClick();

    void loadData();
    // Each adds a block below `top` and returns its bottom.
    qreal addState(qreal top);
    qreal addHints(qreal top);
    qreal addActivity(qreal top);
    qreal addArticles(qreal top);

    const routes::BookingSuccess booked;
    UQSubcribeInfoModel model;
    /// The hospital's queue-call page; empty when there is none.
    QString jumpUrl;
    ScrollView* scrollView = nullptr;
};
