#include "wifi/bar/UQWifiNetTopView.h"

#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "Common/network/Reachability.h"
#include "Common/session/LocalLogout.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Network.h"
#include "api/OrderCalls.h"
#include "api/SpeedBillCalls.h"
#include "models/ZVUserNetInfo.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "routes/CardsRoutes.h"
#include "routes/WifiRoutes.h"
#include "services/LoginGate.h"
#include "services/SpeedCardShop.h"
#include "ui/Theme.h"
#include "ui/alerts/UQCommonAlertView.h"
#include "ui/factory/Prompts.h"
#include "ui/overlays/Messages.h"
#include "wifi/bar/UQWifiProgressView.h"

namespace {

using Speed = UQWifiProgressView::Status;

constexpr qreal W = Screen::Width;
constexpr int HighestLevel = 25;
/// Below this many seconds the countdown turns red.
constexpr qint64 RunningOut = 300;
constexpr auto SlowPrompt = "当前网速太不给力哦";

constexpr qreal LineTop = 21;
constexpr qreal LineThickness = 1;
constexpr qreal TextInset = 10;
constexpr qreal TitleTop = 45;
constexpr qreal TitleHeight = 18;
constexpr qreal PromptTop = 69;
constexpr qreal PromptHeight = 14;
/// The bar is laid out on a 320-point-wide design, scaled to the screen.
constexpr qreal DesignScale = W / 320;
constexpr Frame ProgressFrame{DesignScale * 39, 86, DesignScale * 242, 26};
/// The marks under the bar's two ends: a "0" at the left and a flash at the right.
constexpr qreal EndMarkGap = 1;
constexpr qreal ZeroInset = 6;
constexpr QSizeF ZeroSize{12, 14};
constexpr qreal FlashInset = 18;
constexpr qreal FlashSize = 15;
constexpr qreal CountdownInset = 60;
constexpr qreal CountdownTop = 114;
constexpr qreal CountdownHeight = 12;
/// The offer's button, which moves down when the countdown shows above it.
constexpr qreal OfferTop = 120;
constexpr qreal OfferBelowCountdownTop = 128;
constexpr qreal OfferHeight = 21;
constexpr qreal WideOfferWidth = 106;

void confirm(const QString& title, const QString& first, const QString& second, const QString& yes,
             const Action& confirmed)
{
    auto* alert = new UQCommonAlertView(title, first, second, "以后再说", yes);
    alert->leftBtnClickBlock = {alert, [alert] { alert->dismiss(); }};
    alert->rightBtnClickBlock = {alert, [alert, confirmed] {
                                     alert->dismiss();
                                     confirmed();
                                 }};
    alert->present();
}

} // namespace

UQWifiNetTopView::UQWifiNetTopView(const Frame& frame) : View(frame)
{
    const TextStyle small{.size = Theme::TinySize, .color = Theme::HintText, .align = Qt::AlignHCenter};
    setBackgroundColor(Qt::white);
    add<Hairline>({0, LineTop, W, LineThickness}, Theme::PaleLine);
    titleLabel = add<Label>({TextInset, TitleTop, W - 2 * TextInset, TitleHeight}, QString(),
                            TextStyle{.size = Theme::BodySize, .align = Qt::AlignHCenter});
    promptLabel = add<Label>({TextInset, PromptTop, W - 2 * TextInset, PromptHeight}, SlowPrompt, small);

    progressView = add<UQWifiProgressView>(ProgressFrame);
    add<Label>({{progressView->left() + ZeroInset, progressView->bottom() + EndMarkGap}, ZeroSize}, "0",
               TextStyle{.size = Theme::BodySize, .color = Theme::HintText});
    add<ImageView>(
        {progressView->right() - FlashInset, progressView->bottom() + EndMarkGap, FlashSize, FlashSize},
        "grayflash");
    speedTimeLabel =
        add<Label>({CountdownInset, CountdownTop, W - 2 * CountdownInset, CountdownHeight}, QString(), small);

    jsButton = add<Button>({}, QString(), TextStyle{.size = Theme::BodySize, .color = Qt::white});
    jsButton->filled(0x71bf47, OfferHeight / 2)->setOnTap({this, &UQWifiNetTopView::jsBtnClick});
    setOffer(Offer::SpeedCards, "加速");
}

void UQWifiNetTopView::setHospitalName(const QString& name)
{
    hospitalName = name;
    updateTitle();
}

void UQWifiNetTopView::updateByUserNetInfo(const ZVUserNetInfo& status)
{
    const ZVUser_Info& user = ZVUser_Info::getUserInfo();
    const bool hasDailyService = ZVCommonTool::getAPModel().isSpeedBillOpen;
    if (hasDailyService && user.is_in_hospital == "1")
        billUser(user.is_speed_bill_user == "1");
    else if (status.is_speed)
        commonStatus(status);
    else if (hasDailyService)
        commonStatus();
    else
        layoutDengji(status);
}

void UQWifiNetTopView::inviteBtnClick()
{
    routes::push(routes::ShareSpeedService{});
}

void UQWifiNetTopView::commonStatus()
{
    setOffer(Offer::SpeedCards, "加速");
    promptLabel->setText(SlowPrompt);
    progressView->setSpeedStatus(Speed::Normal);
}

void UQWifiNetTopView::commonStatus(const ZVUserNetInfo& running)
{
    setOffer(Offer::SpeedCards, "继续加速");
    jsButton->setPicture({});
    jsButton->setTop(OfferBelowCountdownTop);
    promptLabel->setText("当前网速杠杠的");
    progressView->setSpeedStatus(Speed::SpedUp);

    remain_time = running.remain_time;
    if (remain_time > 0)
        timer.repeat(1s, {this, &UQWifiNetTopView::timerFireRefresh});
    speedTimeLabel->setHidden(running.getShowString().isEmpty());
    showCountdown();
}

void UQWifiNetTopView::layoutDengji(const ZVUserNetInfo& status)
{
    setOffer(Offer::SpeedCards, "加速");
    showMessageBy(status.next_speed_level, status.now_up_speed, status.next_up_speed);
}

void UQWifiNetTopView::showMessageBy(int level, int speed, int nextSpeed)
{
    if (level < 1 || level > HighestLevel)
        promptLabel->setText("网速不大给力，就点加速吧");
    else
        promptLabel->setPieces(
            {{"等级达到"},
             {QString("LV%1").arg(level), {.size = Theme::CaptionSize, .color = 0xf58924, .bold = true}},
             {QString("后，网速再额外提升+%1Kb/s").arg(nextSpeed)}});
    progressView->setSpeedStatus(Speed::Normal, speed);
}

void UQWifiNetTopView::billUser(bool isOpen)
{
    if (isOpen)
        setOffer(Offer::CloseService, "关闭");
    else
        setOffer(Offer::OpenService, "我要提速", WideOfferWidth);
    promptLabel->setText(isOpen ? "您当前正在享受住院部的极速Wi-Fi服务!" : "您当前正在畅享院内免费无线");
    progressView->setSpeedStatus(isOpen ? Speed::SpedUp : Speed::Normal);
}

void UQWifiNetTopView::setOffer(Offer newOffer, const QString& title, qreal width)
{
    offer = newOffer;
    jsButton->setFrame({(W - width) / 2, OfferTop, width, OfferHeight});
    jsButton->setTitle(title);
    jsButton->setPicture("accelerate");
    speedTimeLabel->hide();
    updateTitle();
}

void UQWifiNetTopView::updateTitle()
{
    if (offer != Offer::SpeedCards)
        return titleLabel->setText("亲爱的住院用户,您好！");
    titleLabel->setText("您已经连接 "
                        + (hospitalName.isEmpty() ? Reachability::currentWifiSSID() : hospitalName));
}

void UQWifiNetTopView::showCountdown()
{
    speedTimeLabel->setText(speedCountdownText(remain_time));
    speedTimeLabel->setTextColor(remain_time < RunningOut ? QColor(Qt::red) : Theme::HintText);
}

void UQWifiNetTopView::timerFireRefresh()
{
    if (remain_time < 1) {
        timer.stop();
        return refreshNet();
    }
    --remain_time;
    showCountdown();
}

void UQWifiNetTopView::jsBtnClick()
{
    Analytics::event("sybyfwdjjsdj", "本院服务“点击加速/继续保持”点击量");
    switch (offer) {
    case Offer::SpeedCards:
        return PublicConfig::authenticateRun({this, &UQWifiNetTopView::openSpeedCards});
    case Offer::OpenService:
        return confirm("极速上网信息服务开通", "畅享高速网络服务，\n不限流量畅快上网，仅3元/天。",
                       "开通即收费,费用将在入院押金中扣除。离院后，此院内信息服务将自动关闭不收取费用",
                       "确认开通", {this, &UQWifiNetTopView::openBillRequest});
    case Offer::CloseService:
        return confirm("上网信息服务关闭提醒",
                       "关闭服务后，您将无法使用本院住院部极速上网服务，确认关闭服务?",
                       "关闭后您将即刻不再享用极速上网服务，服务费用将从明日停止收取。", "确认关闭",
                       {this, &UQWifiNetTopView::closeBillRequest});
    }
}

void UQWifiNetTopView::openSpeedCards()
{
    const auto counted = [this](int cards) {
        if (cards <= 0)
            return UQScoreTool::jumpShopCard();
        PublicConfig::authenticateRun({this, [] { routes::push(routes::SpeedCards{}); }});
    };
    const auto failed = [](const RequestError& error) {
        if (error.isRefusal())
            return;
        if (error.isUnauthorized())
            ComponentsFactory::logout();
        else
            ComponentsFactory::setTokenInvalidViewIsShow(false);
    };
    const QString anyKind, paid = "1", unused = "0";
    HTTPRequest::newGetUSerOrderCountPro_type(anyKind, paid, unused, {this, counted}, {this, failed});
}

void UQWifiNetTopView::openBillRequest()
{
    showLoading({}, this);
    HTTPRequest::speedBillOpen(billAnswered(true), billFailed("开启住院提速功能失败"));
}

void UQWifiNetTopView::closeBillRequest()
{
    showLoading({}, this);
    HTTPRequest::speedBillClose(billAnswered(false), billFailed("关闭住院提速功能失败"));
}

Action UQWifiNetTopView::billAnswered(bool opening)
{
    return {this, [this, opening] {
                hideAllHuds(this);
                ZVUser_Info::getUserInfo().setSpeedBillUser(opening ? "1" : "0");
                shell::network().startNetWorkRequest();
                refreshNet();
            }};
}

OnError UQWifiNetTopView::billFailed(const QString& message)
{
    return {this, [this, message](const RequestError& error) {
                hideAllHuds(this);
                if (error.isRefusal())
                    return toastInCenter(error.errorMsg);
                if (!error.isUnauthorized())
                    return toastInCenter(message);
                ComponentsFactory::logout();
                refreshNet();
            }};
}
