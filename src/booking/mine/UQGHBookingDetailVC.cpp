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

void UQGHBookingDetailVC::detailArrived(const QJsonValue& reply)
{
    if (!isSuccess(reply) || !resultOf(reply).isObject())
        return detailFailed();
    removeLoadingView();
    clearFilaseView();
    layoutScrollView(UQSubcribeInfoModel::from(resultOf(reply)));
}

void UQGHBookingDetailVC::detailFailed()
{
    removeLoadingView();
    loadFilaseView();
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
    const OnReply answered{appLifetime(), [page, opened = opened](const QJsonValue& reply) {
                               const QString code = UQstringForKey(reply, "code");
                               const QString status = BookingStatus::afterCancelling(code);
                               if (status.isEmpty())
                                   return toast(errorMsgOf(reply));

                               const bool isDone = status == BookingStatus::Cancelled;
                               opened.changeCancelStatusBlock(opened.reservationId, code);
                               toast(isDone ? "成功取消预约" : "取消预约中");
                               if (page)
                                   isDone ? page->request() : page->close();
                           }};
    HTTPRequest::GH_cancelSubcribe(
        opened.reservationId, answered,
        {appLifetime(), [](const RequestError& error) { toast(error.message()); }});
}
