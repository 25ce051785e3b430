#include "booking/doctor/UQGHNewView.h"

#include "Common/json/Readers.h"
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
/// The offset from which the floating bar shows.
constexpr qreal FloatingOffset = 131;
} // namespace

UQGHNewView::UQGHNewView(const Frame& frame, const routes::Doctor& doctor)
    : ZVViewWithPullRefresh(frame), doctor(doctor), type(doctor.type)
{
    layOutTable();
    layOutFloatingBar();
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
    footer = addFetchMoreFooter(m_tableView, {this, &UQGHNewView::requestMore});

    doctorView = m_tableView->keep<DoctorIntroPanel>({0, 0, Screen::Width, 20});
    top = m_tableView->setHeaderView(
        new UQGHDoctorTopView({0, 0, Screen::Width, UQGHDoctorTopView::HeightWithSegments}, int(type)));
    top->setTitle("医生微站");
    top->seg->onSelect = {this, &UQGHNewView::showSegment};

    noDataLabel = m_tableView->add<Label>({0, 400, Screen::Width, 26}, "暂无数据!",
                                          TextStyle{.size = 18, .color = 0x979797, .align = Qt::AlignCenter});
    noDataLabel->hide();
}

void UQGHNewView::layOutFloatingBar()
{
    bgView = add<View>({0, 0, Screen::Width, FloatingBarHeight});
    bgView->setBackgroundColor(Qt::white);
    bgView->add<View>({0, 0, Screen::Width, Screen::StatusBarHeight})->setBackgroundColor(Theme::Blue);
    sUQSegmentView = bgView->add<UQSegmentView>({0, 34, Screen::Width, 32}, int(type));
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

int UQGHNewView::rowCount() const
{
    if (type == Segment::Booking)
        return int(arrayData.size());
    return type == Segment::Reviews ? 1 + int(reviews.items.size()) : 1;
}

qreal UQGHNewView::heightOf(int row) const
{
    if (type == Segment::Booking)
        return UQGHBookingCell::heightFor(arrayData[row]);
    if (type == Segment::Reviews)
        return row == 0 ? UQReviewLevelCountCell::Height
                        : UQReviewDoctorListCell::heightFor(reviews.items[row - 1]);
    return doctorView->frame().height();
}

View* UQGHNewView::rowAt(int row)
{
    if (type == Segment::Booking) {
        auto* cell = m_tableView->reuse<UQGHBookingCell>();
        cell->viewItemClick = {this, &UQGHNewView::viewItemClick};
        cell->updateByData(arrayData[row]);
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
    cell->updateViewByData(reviews.items[row - 1]);
    return cell;
}

void UQGHNewView::reload()
{
    const bool onSlots = type == Segment::Booking;
    const bool onReviews = type == Segment::Reviews;
    const bool isLoading = onSlots ? bool(slotRequest) : onReviews && reviews.isLoading();
    const bool isEmpty = onSlots ? arrayData.isEmpty() : onReviews && reviews.items.isEmpty();

    m_tableView->reloadData();
    noDataLabel->setVisible(isEmpty && !isLoading);
    footer->setContents(onReviews && reviews.hasMore() ? FetchMoreFooter::Contents::More
                                                       : FetchMoreFooter::Contents::None);
    if (!isLoading)
        hideAllHuds(this);
}

void UQGHNewView::reFreshTableView()
{
    reload();
    m_tableView->scrollToTop(false);
}

void UQGHNewView::request()
{
    const bool loadsEverything = std::exchange(isfirst, false);
    if (loadsEverything) {
        HTTPRequest::GH_doctorDescription(doctor.departmentId, doctor.doctorId,
                                          {this, &UQGHNewView::descriptionArrived}, {});
        HTTPRequest::reviewDoctorLevelAndCount(doctor.departmentId, doctor.doctorId,
                                               {this, &UQGHNewView::summaryArrived}, {});
        requestReviews(reviews.askFirst());
    }
    requestSlots();
    if (type == Segment::Booking || (type == Segment::Reviews && loadsEverything))
        showLoadingGif(this);
}

void UQGHNewView::descriptionArrived(const UQGHDoctorDesModel& description)
{
    doctorModel = description;
    top->updateDocotorInfo(doctorModel);
    doctorView->showDoctor(doctorModel);
    if (type == Segment::Introduction)
        reload();
}

void UQGHNewView::summaryArrived(const UQReviewLevelCountModel& summary)
{
    reviewSummary = summary;
    if (type == Segment::Reviews)
        reload();
}

void UQGHNewView::requestSlots()
{
    // A reply that a later request has overtaken could bring a booked slot back.
    slotRequest = std::make_unique<QObject>();
    const OnError failed{slotRequest.get(), [this](const RequestError& error) {
                             slotRequest.reset();
                             if (type == Segment::Booking)
                                 reload();
                             toast(error.message());
                         }};
    const OnRecords<UQGHBookingModel> answered{
        slotRequest.get(), [this](const QList<UQGHBookingModel>& days) { slotsArrived(days); }};
    HTTPRequest::GH_registerSubcribeTimeList(doctor.departmentId, doctor.doctorId, answered, failed);
}

void UQGHNewView::slotsArrived(const QList<UQGHBookingModel>& days)
{
    slotRequest.reset();
    arrayData = days;
    setIsExpansion();
}

void UQGHNewView::selectDay(RowIndex index)
{
    if (type != Segment::Booking || arrayData[index.row].HaoType != DayState::Open)
        return;
    selectRow = index.row;
    setIsExpansion();
}

void UQGHNewView::setIsExpansion()
{
    for (int i = 0; i < arrayData.size(); ++i)
        arrayData[i].isExpansion = i == selectRow && arrayData[i].HaoType == DayState::Open;
    if (type != Segment::Booking)
        return;
    reFreshTableView();
    if (selectRow < arrayData.size())
        m_tableView->scrollToRow({.row = selectRow}, ListView::Position::Nearest, false);
}

void UQGHNewView::removeForpath(RowIndex path)
{
    if (path.section < 0 || path.section >= arrayData.size())
        return;
    QList<UQGHBookingModelItem>& daySlots = arrayData[path.section].arrayList;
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

void UQGHNewView::refresh()
{
    if (type != Segment::Reviews)
        return refreshHeader->stopPullToRefreshAnimation();
    footer->setContents(FetchMoreFooter::Contents::None);
    requestReviews(reviews.askFirst());
}

void UQGHNewView::requestMore()
{
    if (const auto page = reviews.askNext())
        requestReviews(*page);
}

void UQGHNewView::requestReviews(const PageRequest& page)
{
    HTTPRequest::reviewDoctorList(
        doctor.departmentId, doctor.doctorId, page.number, page.size,
        {this, [this, page](const QJsonArray& list) { reviewsArrived(page, list); }},
        {this, [this, page](const RequestError& error) { reviewsFailed(page, error.message()); }});
}

void UQGHNewView::reviewsArrived(const PageRequest& page, const QJsonArray& list)
{
    if (!reviews.succeed(page, recordsFrom<UQReviewDoctorModel>(list)))
        return;
    refreshHeader->stopPullToRefreshAnimation();
    if (type == Segment::Reviews)
        reload();
}

void UQGHNewView::reviewsFailed(const PageRequest& page, const QString& message)
{
    if (!reviews.fail(page))
        return;
    refreshHeader->stopPullToRefreshAnimation();
    if (type == Segment::Reviews)
        reload();
    if (!message.isEmpty())
        toast(message);
}
