#include "booking/mine/UQMySubcribeListView.h"

#include "api/BookingCalls.h"
#include "booking/mine/UQMySubcribeListCell.h"
#include "booking/summary/BookingStatus.h"
#include "routes/BookingRoutes.h"
#include "routes/GuideRoutes.h"
#include "routes/WebRoutes.h"
#include "services/PageJumps.h"
#include "services/PublicStatistics.h"
#include "ui/Theme.h"
#include "ui/overlays/UQLoadFailseView.h"

namespace {

constexpr qreal PromptTop = 170;
constexpr qreal PromptHeight = 180;
constexpr qreal PromptPictureSize = 100;

void openWebPage(const QString& url, const QString& title)
{
    routes::push(routes::Web{.url = url, .title = title, .needHideShare = true});
}

} // namespace

UQMySubcribeListView::UQMySubcribeListView(const Frame& frame) : ZVViewWithPullRefresh(frame)
{
    m_tableView->setBackgroundColor(Qt::white);
    m_tableView->showsSeparators = false;
    m_tableView->rowHeight = UQMySubcribeListCell::Height;
    m_tableView->rowCount = [this](int) { return int(bookings.items().size()); };
    m_tableView->rowFor = [this](RowIndex index) { return rowAt(index); };
    m_tableView->onSelect = {this, &UQMySubcribeListView::openBooking};
    layOutNoDataPrompt();

    // Only a short first page shows that there is no more; a short later page still asks for the next.
    bookings.attach(body,
                    {.paging = {.end = ListEnd::ShortFirstPage},
                     .emptyText = {},
                     .showsFailedView = false,
                     .toast = FailureToast::Never},
                    [this](const auto& page) { request(page); });
    bookings.onLoaded = {this, [this] { noDataPrompt->setVisible(bookings.items().isEmpty()); }};
    bookings.onFailed = {this, [this](const RequestError& error) {
                             loadFilaseView(nullptr, UQLoadFailseView::textFor(error));
                         }};
    body.show(&bookings);
}

void UQMySubcribeListView::layOutNoDataPrompt()
{
    noDataPrompt = m_tableView->add<View>({0, PromptTop, Screen::Width, PromptHeight});
    noDataPrompt->setInteractive(false);
    noDataPrompt->add<ImageView>(
        {(Screen::Width - PromptPictureSize) / 2, 0, PromptPictureSize, PromptPictureSize},
        Picture("appointmentRegister"));
    noDataPrompt->add<Label>({0, 128, Screen::Width, 24}, "您还没有预约任何业务哦...", Theme::EmptyPrompt);
    noDataPrompt->add<Label>(
        {0, 154, Screen::Width, 22}, "预约挂号方便快捷给您省去好多麻烦哦",
        TextStyle{.size = Theme::BodySize, .color = Theme::PromptText, .align = Qt::AlignCenter});
    noDataPrompt->hide();
}

View* UQMySubcribeListView::rowAt(RowIndex index)
{
    const UQSubcribeInfoModel& booking = bookings.items()[index.row];
    auto* cell = m_tableView->reuse<UQMySubcribeListCell>();
    cell->updateViewByData(booking);
    cell->onReviewDoctor = {this, [this, booking] { reviewDoctor(booking); }};
    cell->onReviewHospital = {this, [url = booking.hospital_comment_url] { openWebPage(url, "点评医院"); }};
    return cell;
}

void UQMySubcribeListView::request(const PageLoad<UQSubcribeInfoModel>& page)
{
    lastAskedFirstPage = page.isFirst;
    HTTPRequest::GH_mySubcribeList(page.number, page.size, page.success, page.failure);
}

void UQMySubcribeListView::reLoadView()
{
    clearFilaseView();
    if (lastAskedFirstPage)
        bookings.refresh();
    else
        bookings.fetchMore();
}

void UQMySubcribeListView::openBooking(RowIndex index)
{
    const UQSubcribeInfoModel booking = bookings.items()[index.row];
    setField(booking.ReservationId, &UQSubcribeInfoModel::isRead, "0");
    if (!booking.detail_url.isEmpty())
        return openWebPage(booking.detail_url, "预约详情");
    routes::push(
        routes::BookingDetail{.reservationId = booking.ReservationId,
                              .changeCancelStatusBlock = {this, &UQMySubcribeListView::changeAndRefresh}});
}

void UQMySubcribeListView::reviewDoctor(const UQSubcribeInfoModel& booking)
{
    const QString id = booking.ReservationId;
    routes::push(routes::ReviewDoctor{
        .yuyueId = id,
        .docCode = booking.docCode,
        .docName = booking.docName,
        .deptCode = booking.deptCode,
        .deptName = booking.departName,
        .title = QString("评价%1医生").arg(booking.docName),
        .didReview = {this, [this, id] { setField(id, &UQSubcribeInfoModel::canReview, "0"); }}});
}

void UQMySubcribeListView::changeAndRefresh(const QString& reservationId, const QString& code)
{
    if (const QString status = BookingStatus::afterCancelling(code); !status.isEmpty())
        setField(reservationId, &UQSubcribeInfoModel::subStatus, status);
}

void UQMySubcribeListView::setField(const QString& reservationId, QString UQSubcribeInfoModel::*field,
                                    const QString& value)
{
    bookings.update(
        [&](const UQSubcribeInfoModel& booking) { return booking.ReservationId == reservationId; },
        [&](UQSubcribeInfoModel& booking) { booking.*field = value; });
}

void UQMySubcribeListView::jumpAppointmentController()
{
    PublicStatistics::clickEvent(StatisticsArea::Booking, "2");
    PublicConfig::jumpGHList();
}

void UQMyPlusSignView::jumpAppointmentController()
{
    routes::push(routes::BookingDepartments{});
}
