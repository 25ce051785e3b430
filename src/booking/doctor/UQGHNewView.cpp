#include "booking/doctor/UQGHNewView.h"

#include "api/BookingCalls.h"
#include "booking/BookingLook.h"
#include "booking/doctor/DoctorIntroPanel.h"
#include "booking/doctor/UQGHBookingCell.h"
#include "booking/doctor/UQGHDoctorTopView.h"
#include "booking/reviews/UQReviewDoctorListCell.h"
#include "booking/reviews/UQReviewLevelCountCell.h"
#include "services/LoginGate.h"
#include "ui/overlays/Messages.h"

namespace {
constexpr qreal FloatingBarHeight = 66;
constexpr qreal FloatingSegmentsHeight = 32;
/// The offset from which the floating bar shows.
constexpr qreal FloatingOffset = 131;
} // namespace

UQGHNewView::UQGHNewView(const Frame& frame, const routes::Doctor& doctor)
    : ZVViewWithPullRefresh(frame), doctor(doctor), type(doctor.type)
{
    layOutTable();
    layOutLists();
    layOutFloatingBar();
    body.show(sourceOf(type));
}

void UQGHNewView::layOutTable()
{
    m_tableView->setBackgroundColor(BookingLook::ListBackground);
    m_tableView->showsSeparators = false;
    m_tableView->showsScrollIndicator = false;
    m_tableView->rowCount = [this](int) { return rowCount(); };
    m_tableView->heightFor = [this](RowIndex index) { return heightOf(index.row); };
    m_tableView->rowFor = [this](RowIndex index) { return rowAt(index.row); };
    m_tableView->onSelect = {this, &UQGHNewView::selectDay};
    m_tableView->didScroll.connect({this, &UQGHNewView::followScrolling});

    doctorView = m_tableView->keep<DoctorIntroPanel>({0, 0, Screen::Width, 20});
    top = m_tableView->setHeaderView(
        new UQGHDoctorTopView({0, 0, Screen::Width, UQGHDoctorTopView::HeightWithSegments}, int(type)));
    top->setTitle("医生微站");
    top->seg->onSelect = {this, &UQGHNewView::showSegment};
}

void UQGHNewView::layOutLists()
{
    // Both lists tell an empty answer in words alone, below the header; neither covers a failure.
    // A pull refreshes only the reviews.
    arrayData.attach(body,
                     {.paging = {.end = ListEnd::SinglePage},
                      .emptyLook = NoDataPrompt::Look::Words,
                      .showsFailedView = false,
                      .refreshesOnPull = false},
                     [this](const PageLoad<UQGHBookingModel>& page) { requestSlots(page); });
    arrayData.onLoaded = {this, &UQGHNewView::setIsExpansion};
    arrayData.onShown = {this, &UQGHNewView::showSelectedDay};

    reviews.attach(body,
                   {.paging = {.pageSize = 10, .end = ListEnd::ShortPage},
                    .emptyLook = NoDataPrompt::Look::Words,
                    .showsFailedView = false},
                   [this](const PageLoad<UQReviewDoctorModel>& page) {
                       HTTPRequest::reviewDoctorList(doctor.departmentId, doctor.doctorId, page.number,
                                                     page.size, page.success, page.failure);
                   });
}

void UQGHNewView::layOutFloatingBar()
{
    bgView = add<View>({0, 0, Screen::Width, FloatingBarHeight});
    bgView->setBackgroundColor(Qt::white);
    bgView->add<View>({0, 0, Screen::Width, Screen::StatusBarHeight})->setBackgroundColor(Theme::Blue);
    sUQSegmentView = bgView->add<UQSegmentView>(
        {0, FloatingBarHeight - FloatingSegmentsHeight, Screen::Width, FloatingSegmentsHeight}, int(type));
    sUQSegmentView->reload(UQGHDoctorTopView::segmentTitles());
    sUQSegmentView->onSelect = {this, &UQGHNewView::showSegment};
    bgView->hide();
}

void UQGHNewView::followScrolling()
{
    if (!bgView)
        return;
    bgView->setVisible(m_tableView->contentOffset().y() >= FloatingOffset);
    didScrollViewMoving();
}

void UQGHNewView::showSegment(int index)
{
    type = Segment(index);
    top->seg->setRowIsSelect(index);
    sUQSegmentView->setRowIsSelect(index);
    didChangeSegment();
    reFreshTableView();
}

ListSource* UQGHNewView::sourceOf(Segment segment)
{
    if (segment == Segment::Booking)
        return &arrayData;
    return segment == Segment::Reviews ? &reviews : nullptr;
}

int UQGHNewView::rowCount() const
{
    if (type == Segment::Booking)
        return int(arrayData.items().size());
    return type == Segment::Reviews ? 1 + int(reviews.items().size()) : 1;
}

qreal UQGHNewView::heightOf(int row) const
{
    if (type == Segment::Booking)
        return UQGHBookingCell::heightFor(arrayData.items()[row]);
    if (type == Segment::Reviews)
        return row == 0 ? UQReviewLevelCountCell::Height
                        : UQReviewDoctorListCell::heightFor(reviews.items()[row - 1]);
    return doctorView->frame().height();
}

View* UQGHNewView::rowAt(int row)
{
    if (type == Segment::Booking) {
        auto* cell = m_tableView->reuse<UQGHBookingCell>();
        cell->viewItemClick = {this, &UQGHNewView::viewItemClick};
        cell->updateByData(arrayData.items()[row]);
        return cell;
    }
    if (type != Segment::Reviews)
        return doctorView;
    if (row == 0) {
        auto* cell = m_tableView->reuse<UQReviewLevelCountCell>();
        cell->updateViewByData(reviewSummary);
        return cell;
    }
    auto* cell = m_tableView->reuse<UQReviewDoctorListCell>();
    cell->updateViewByData(reviews.items()[row - 1]);
    return cell;
}

void UQGHNewView::reFreshTableView()
{
    body.show(sourceOf(type));
    m_tableView->scrollToTop(false);
}

void UQGHNewView::request()
{
    if (std::exchange(isfirst, false)) {
        HTTPRequest::GH_doctorDescription(doctor.departmentId, doctor.doctorId,
                                          {this, &UQGHNewView::descriptionArrived}, {});
        HTTPRequest::reviewDoctorLevelAndCount(doctor.departmentId, doctor.doctorId,
                                               {this, &UQGHNewView::summaryArrived}, {});
        reviews.refresh();
    }
    // A reply that a later request has overtaken is dropped: it could bring a booked slot back.
    arrayData.reload();
}

void UQGHNewView::descriptionArrived(const UQGHDoctorDesModel& description)
{
    doctorModel = description;
    top->updateDocotorInfo(doctorModel);
    doctorView->showDoctor(doctorModel);
    if (type == Segment::Introduction)
        m_tableView->reloadData();
}

void UQGHNewView::summaryArrived(const UQReviewLevelCountModel& summary)
{
    reviewSummary = summary;
    if (type == Segment::Reviews)
        m_tableView->reloadData();
}

void UQGHNewView::requestSlots(const PageLoad<UQGHBookingModel>& page)
{
    HTTPRequest::GH_registerSubcribeTimeList(doctor.departmentId, doctor.doctorId, page.success,
                                             page.failure);
}

void UQGHNewView::selectDay(RowIndex index)
{
    if (type != Segment::Booking || arrayData.items()[index.row].HaoType != DayState::Open)
        return;
    selectRow = index.row;
    setIsExpansion();
    reFreshTableView();
    showSelectedDay();
}

void UQGHNewView::setIsExpansion()
{
    QList<UQGHBookingModel>& days = arrayData.items();
    for (int i = 0; i < days.size(); ++i)
        days[i].isExpansion = i == selectRow && days[i].HaoType == DayState::Open;
}

void UQGHNewView::showSelectedDay()
{
    m_tableView->scrollToTop(false);
    if (selectRow < arrayData.items().size())
        m_tableView->scrollToRow({.row = selectRow}, ListView::Position::Nearest, false);
}

void UQGHNewView::removeForpath(RowIndex path)
{
    QList<UQGHBookingModel>& days = arrayData.items();
    if (path.section < 0 || path.section >= days.size())
        return;
    QList<UQGHBookingModelItem>& daySlots = days[path.section].arrayList;
    if (path.row < 0 || path.row >= daySlots.size())
        return;
    daySlots.removeAt(path.row);
    reFreshTableView();
}

void UQGHNewView::viewItemClick(const UQGHBookingModel& day, const UQGHBookingModelItem& slot)
{
    const routes::ConfirmBooking confirmation{.model = {.HospitalName = day.HosName,
                                                        .DepartmentName = doctor.departmentName,
                                                        .DoctorName = doctorModel.Name,
                                                        .DisplayID = slot.Id,
                                                        .BookingTime = slot.GhTime,
                                                        .price = day.Price,
                                                        .Nid = slot.Nid},
                                              .stationId = doctor.stationId};
    PublicConfig::authenticateRun({this, [confirmation] { routes::push(confirmation); }});
}
