/// The body of the doctor's page: its introduction, slots or reviews.
#pragma once

#include "booking/reviews/UQReviewDoctorModel.h"
#include "models/DoctorRecords.h"
#include "routes/BookingRoutes.h"
#include "ui/lists/ZVViewWithPullRefresh.h"

class DoctorIntroPanel;
class Label;
class UQGHDoctorTopView;
class UQSegmentView;

/// The body of a doctor's page: one table that shows the introduction, the slots or the reviews under the
/// doctor's header.
class UQGHNewView : public ZVViewWithPullRefresh {
public:
    using Segment = routes::Doctor::Segment;

    UQGHNewView(const Frame& frame, const routes::Doctor& doctor);

    /// Asks for the slots; the first time, for everything else too.
    void request();
    /// Takes a slot off the page: the section is the day, the row the slot.
    void removeForpath(RowIndex path);

    Segment segment() const { return type; }
    /// The header has scrolled away and the floating bar stands in for it.
    bool isBarFloating() const { return !bgView->isHidden(); }

    Action didScrollViewMoving;
    Action didChangeSegment;

protected:
    void refresh() override;

private:
    void layOutTable();
    void layOutFloatingBar();
    void followScrolling();
    void showSegment(int index);

    int rowCount() const;
    qreal heightOf(int row) const;
    View* rowAt(int row);
    void reload();
    void reFreshTableView();

    void descriptionArrived(const UQGHDoctorDesModel& description);
    void summaryArrived(const UQReviewLevelCountModel& summary);

    void requestSlots();
    void slotsArrived(const QList<UQGHBookingModel>& days);
    void selectDay(RowIndex index);
    void setIsExpansion();
    void viewItemClick(const UQGHBookingModel& day, const UQGHBookingModelItem& slot);

    void requestReviews(const PageRequest& page);
    void requestMore();
    void reviewsArrived(const PageRequest& page, const QJsonArray& list);
    void reviewsFailed(const PageRequest& page, const QString& message);

    const routes::Doctor doctor;
    Segment type;
    bool isfirst = true;
    UQGHDoctorDesModel doctorModel;

    QList<UQGHBookingModel> arrayData;
    int selectRow = 0;
    /// Owns the callbacks of the slot request that is under way.
    std::unique_ptr<QObject> slotRequest;

    UQReviewLevelCountModel reviewSummary;
    Pager<UQReviewDoctorModel> reviews;

    UQGHDoctorTopView* top = nullptr;
    DoctorIntroPanel* doctorView = nullptr;
    View* bgView = nullptr;
    UQSegmentView* sUQSegmentView = nullptr;
    Label* noDataLabel = nullptr;
    FetchMoreFooter* footer = nullptr;
};
