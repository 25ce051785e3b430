#include "booking/mine/UQGHBookingDetailVC.h"

#include "Common/json/Readers.h"
#include "api/BookingCalls.h"
#include "booking/BookingLook.h"
#include "booking/summary/BookingActionBar.h"
#include "booking/summary/BookingBlocks.h"
#include "booking/summary/BookingStatus.h"
#include "platform/controls/ImageView.h"
#include "platform/scroll/ScrollView.h"
#include "ui/Theme.h"
#include "ui/alerts/TwoButtonAlert.h"
#include "ui/overlays/Messages.h"

namespace {

class CancelBookingQuestion : public TwoButtonAlert {
public:
    explicit CancelBookingQuestion(const Action& confirmed) : TwoButtonAlert(0.3)
    {
        constexpr qreal ButtonsHeight = 46;
        const Picture question("bookalert");
        const QSizeF size = question.size();
        placeCard(size, Qt::white, 8);
        card()->add<ImageView>(card()->bounds(), question);
        addButtons({0, size.height() - ButtonsHeight, size.width(), ButtonsHeight}, Theme::Blue,
                   Theme::LightLine);
        setLeftTitle("取消");
        setRightTitle("确定");
        leftBtnClickBlock = {this, [this] { dismiss(); }};
        rightBtnClickBlock = {this, [this, confirmed] {
                                  dismiss();
                                  confirmed();
                              }};
    }
};

} // namespace

void UQGHBookingDetailVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "预约详情";
    setCurrentTitle("预约详情");
    uqBgView()->setBackgroundColor(BookingBlocks::PageBackground);
    subBottomView =
        addSubview(new BookingActionBar("取消预约", {this, &UQGHBookingDetailVC::loadBookingAlert}));
    subBottomView->hide();
    request();
}

void UQGHBookingDetailVC::didLeaveStack()
{
    if (uqAlertView)
        uqAlertView->dismiss(false);
}

void UQGHBookingDetailVC::reLoadView()
{
    clearFilaseView();
    request();
}

void UQGHBookingDetailVC::request()
{
    showLoadingView("努力加载中...");
    HTTPRequest::GH_subcribeDetail(opened.reservationId, "1", {this, &UQGHBookingDetailVC::detailArrived},
                                   {this, &UQGHBookingDetailVC::detailFailed});
}

void UQGHBookingDetailVC::detailArrived(const UQSubcribeInfoModel& booking)
{
    removeLoadingView();
    clearFilaseView();
    layoutScrollView(booking);
}

void UQGHBookingDetailVC::detailFailed(const RequestError& error)
{
    removeLoadingView();
    loadFilaseView(error);
}

void UQGHBookingDetailVC::layoutScrollView(const UQSubcribeInfoModel& booking)
{
    uqBgView()->removeAllSubviews();
    auto* scrollView = uqBgView()->add<ScrollView>(uqBgView()->bounds());
    View* hospital = BookingBlocks::addHospital(scrollView, 0, booking, booking.visitCost + "元", 270);
    hospital->add<ImageView>({Screen::Width - 80, 14, 65, 19}, BookingStatus::badgeOf(booking.subStatus));
    View* pickUp = BookingBlocks::addPickUp(scrollView, hospital->bottom() + 12, booking);
    View* patient = BookingBlocks::addPatient(scrollView, pickUp->bottom(), booking);
    scrollView->setContentHeight(patient->bottom() + BookingActionBar::Height);
    subBottomView->setVisible(booking.canCancel == "1");
}

void UQGHBookingDetailVC::loadBookingAlert()
{
    uqAlertView = new CancelBookingQuestion({this, &UQGHBookingDetailVC::sureBtnClick});
    uqAlertView->present();
}

void UQGHBookingDetailVC::sureBtnClick()
{
    // The list and the user hear of the outcome even when this page has been left by then.
    const QPointer<UQGHBookingDetailVC> page(this);
    const auto answered = [page, opened = opened](const QString& code) {
        const bool isDone = BookingStatus::afterCancelling(code) == BookingStatus::Cancelled;
        opened.changeCancelStatusBlock(opened.reservationId, code);
        toast(isDone ? "成功取消预约" : "取消预约中");
        if (page)
            isDone ? page->request() : page->close();
    };
    const auto failed = [answered](const RequestError& error) {
        // The hospital has yet to agree: the booking is being cancelled.
        if (error.refusedWith(BookingStatus::CancellingCode))
            return answered(error.serverCode);
        toast(error.message());
    };
    HTTPRequest::GH_cancelSubcribe(opened.reservationId, {appLifetime(), [answered] { answered("0"); }},
                                   {appLifetime(), failed});
}
