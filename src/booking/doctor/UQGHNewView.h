/// The body of the doctor's page: its introduction, slots or reviews.
#pragma once

#include "models/DoctorRecords.h"
#include "models/UQReviewDoctorModel.h"
#include "routes/BookingRoutes.h"
#include "ui/lists/PagedList.h"
#include "ui/lists/ZVViewWithPullRefresh.h"

class DoctorIntroPanel;
class UQGHDoctorTopView;
class UQSegmentView;

/// The body of a doctor's page: one table that shows the introduction, the slots or the reviews under the
/// doctor's header. The slots and the reviews are two sources of the table's body, each with its own rows,
/// prompt and paging.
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

private:
    void layOutTable();
    void layOutLists();
    void layOutFloatingBar();
    void followScrolling();
    void showSegment(int index);

    /// The list of a segment; none for the introduction, which is one fixed row.
    ListSource* sourceOf(Segment segment);
    int rowCount() const;
    qreal heightOf(int row) const;
    View* rowAt(int row);
    void reFreshTableView();

    void descriptionArrived(const UQGHDoctorDesModel& description);
    void summaryArrived(const UQReviewLevelCountModel& summary);

    void requestSlots(const PageLoad<UQGHBookingModel>& page);
    void selectDay(RowIndex index);
    void setIsExpansion();
    void showSelectedDay();
    void viewItemClick(const UQGHBookingModel& day, const UQGHBookingModelItem& slot);

    const routes::Doctor doctor;
    Segment type;
    bool isfirst = true;
    UQGHDoctorDesModel doctorModel;

    /// The days, each with its slots: one page, asked for on every appearance.
    PagedList<UQGHBookingModel> arrayData;
    int selectRow = 0;

    UQReviewLevelCountModel reviewSummary;
    PagedList<UQReviewDoctorModel> reviews;

    UQGHDoctorTopView* top = nullptr;
    DoctorIntroPanel* doctorView = nullptr;
    View* bgView = nullptr;
    UQSegmentView* sUQSegmentView = nullptr;
};
