#include "home/prompt/UQHomeTableHeadView.h"

#include "Common/session/ZVUser_Info.h"
#include "api/NetworkAccessCalls.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "routes/VideoRoutes.h"
#include "routes/WebRoutes.h"
#include "routes/WifiRoutes.h"
#include "services/ActivityRoutes.h"
#include "services/LoginGate.h"
#include "ui/Theme.h"
#include "ui/carousels/CycleScrollTextView.h"
#include "wifi/manager/FollowGuide.h"

namespace {

using Obstacle = UQNetMangerModel::Obstacle;

constexpr int VideoProduct = 1;

constexpr qreal TextLeft = 16;
/// Room on the right of the scrolling words for the arrow and the close button.
constexpr qreal TextRight = 44;
constexpr QSizeF ArrowSize{6, 10};
constexpr qreal ArrowRight = 10;
constexpr qreal CloseSize = 40;

} // namespace

UQHomeTableHeadView::UQHomeTableHeadView(const Frame& frame)
    : View(frame),
      titleTextView(add<CycleScrollTextView>({TextLeft, 0, Screen::Width - TextLeft - TextRight, Height})),
      arrow(add<ImageView>(
          {{Screen::Width - ArrowRight - ArrowSize.width(), (Height - ArrowSize.height()) / 2}, ArrowSize},
          "rightarrow")),
      rightBtn(add<Button>({Screen::Width - CloseSize, (Height - CloseSize) / 2, CloseSize, CloseSize},
                           Picture("homeheadxx"), "关闭提示"))
{
    setBackgroundColor(0xfff2bb);
    setOnTap({this, &UQHomeTableHeadView::follow});
    titleTextView->textColor = Qt::black;
    titleTextView->textSize = Theme::CaptionSize;
    titleTextView->velocity = 8;
    titleTextView->space = 40;
    titleTextView->pauseTimeIntervalBeforeScroll = 0s;
    rightBtn->setOnTap({this, &UQHomeTableHeadView::hideHeadView});
    Notifications::HomeViewWillAppear.observe({this, &UQHomeTableHeadView::updateView});
}

void UQHomeTableHeadView::reloadData(Kind kind, const PromptDetails& given)
{
    type = kind;
    details = given;
    switch (kind) {
    case Kind::None:
        return hide();
    case Kind::NoNetwork:
        return showText("当前网络不可用，请检查你的网络设置", Mark::Arrow);
    case Kind::WifiAction:
        return showWifiAction();
    case Kind::Activity:
        return showText(details.activity.cat_title, Mark::Arrow);
    case Kind::Trouble:
        return showText("网络出现问题，点击联系客服", Mark::Arrow);
    case Kind::NetworkStatus:
        return showNetworkStatus();
    }
}

void UQHomeTableHeadView::showWifiAction()
{
    const Obstacle obstacle = details.online.obstacle();
    if (obstacle == Obstacle::FollowAccount)
        showText("点击关注 该医院微信公众号后就能上网哦~", Mark::Arrow);
    else if (obstacle == Obstacle::RealNameLogin)
        showText("点击登录后就能上网哦~", Mark::Arrow);
    else
        hide();
}

void UQHomeTableHeadView::showNetworkStatus()
{
    const NetPrompt status = details.status.type;
    const bool onlyInforms = status == NetPrompt::SpedUp || status == NetPrompt::PoorRate;
    showText(details.status.title, onlyInforms ? Mark::Close : Mark::Arrow);
}

void UQHomeTableHeadView::showText(const QString& text, Mark mark)
{
    hiding.stop();
    titleTextView->setText(text);
    arrow->setVisible(mark == Mark::Arrow);
    rightBtn->setVisible(mark == Mark::Close);
    show();
}

void UQHomeTableHeadView::updateView()
{
    titleTextView->setText(QString(titleTextView->text()));
}

void UQHomeTableHeadView::reFreshStatus()
{
    const bool hasSpeedUp = ZVUser_Info::getUserInfo().isSpeedStatus;
    if (HTTPRequest::rateIsSpeed() && !hasSpeedUp) {
        if (!ZVUser_Info::hasLogin())
            return showNeedJsPrompt("登录使用");
        return speedCards.countCards({this, [this](bool refused) {
                                          if (!refused)
                                              showNeedJsPrompt(speedCards.hasCards() ? "使用" : "购买");
                                      }});
    }

    type = Kind::None;
    showText(hasSpeedUp ? QString("你已连上免费WiFi，请尽情上网")
                        : QString("当前上网人数过多带宽已被使用%1%，导致网速缓慢")
                              .arg(shared<CrowdedBandwidth>().netRand),
             Mark::None);
    hiding.start(10s, {this, &UQHomeTableHeadView::hideHeadView});
}

void UQHomeTableHeadView::showNeedJsPrompt(const QString& verb)
{
    const QString text = QString("你已连上免费WiFi，点击%1加速卡可极速上网").arg(verb);
    reloadNetStatusPrompt({NetPrompt::Connected, text});
    hiding.start(8s, {this, &UQHomeTableHeadView::hideHeadView});
}

void UQHomeTableHeadView::follow()
{
    switch (type) {
    case Kind::Activity:
        jumpActivity();
        return headViewClick();
    case Kind::WifiAction:
        return jumpBootH5();
    case Kind::NoNetwork:
        return routes::push(routes::HowToConnectWifi{});
    case Kind::NetworkStatus:
        if (details.status.type == NetPrompt::Limited || details.status.type == NetPrompt::Connected)
            speedCards.start();
        return;
    case Kind::None:
    case Kind::Trouble:
        return;
    }
}

void UQHomeTableHeadView::jumpBootH5()
{
    if (details.online.obstacle() == Obstacle::RealNameLogin)
        return PublicConfig::authenticateRun({});

    routes::push(routes::Web{
        .url = followGuideAddress(details.online.ext), .title = "WiFi使用认证", .needHideShare = true});
}

void UQHomeTableHeadView::jumpActivity()
{
    const HomePageBannerItem& activity = details.activity;
    const QString productId = ActivityRoutes::productId(activity);
    if (ActivityRoutes::isWebPage(activity)) {
        routes::push(routes::Web{
            .url = activity.wap_url, .title = activity.cat_title, .cat_title = activity.cat_title});
    } else if (!productId.isEmpty() && activity.product_type == VideoProduct) {
        routes::push(routes::Video{.id = productId});
    }
}

void UQHomeTableHeadView::hideHeadView()
{
    hide();
    didHide();
}
