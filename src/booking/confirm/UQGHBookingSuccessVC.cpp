#include "booking/confirm/UQGHBookingSuccessVC.h"

#include "Common/json/Readers.h"
#include "api/BookingCalls.h"
#include "api/HospitalCalls.h"
#include "booking/BookingLook.h"
#include "booking/summary/BookingBlocks.h"
#include "booking/summary/BookingStatus.h"
#include "platform/controls/ImageView.h"
#include "routes/CardsRoutes.h"
#include "routes/WebRoutes.h"
#include "services/PageJumps.h"
#include "ui/Theme.h"
#include "ui/cards/UQHomeHealTipView.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal ArticleHeight = UQHomeHealTipView::Height;
constexpr qreal StateHeight = 114;
constexpr qreal DotLeft = 20;
constexpr qreal DotSize = 6;
constexpr qreal HintLeft = 32;
constexpr qreal HintsTop = 9;
constexpr qreal HintLineHeight = 16;
constexpr qreal DotTop = HintsTop + (HintLineHeight - DotSize) / 2;
constexpr qreal HintsHeight = 64;
constexpr qreal HintsWithQueueHeight = 84;
constexpr qreal BannerInset = 10;
constexpr qreal BannerHeight = 90;
constexpr qreal ArticlesTop = 48;
constexpr qreal ArticlesFoot = 46;
constexpr qreal ContentFoot = 20;

struct Outcome {
    Picture picture;
    QString text;
};

Outcome outcomeOf(const QString& status)
{
    if (status == BookingStatus::Cancelled || status == BookingStatus::Cancelling)
        return {BookingStatus::badgeOf(status), {}};
    if (status == BookingStatus::Pending)
        return {"yyzhong_1", "正在为您预约，请耐心等待"};
    if (status == BookingStatus::Failed)
        return {"yysb_1", "预约失败，请重新预约"};
    return {"yycg_1", "恭喜您，预约成功"};
}

void addDot(View* host, qreal y)
{
    auto* dot = host->add<View>({DotLeft, y, DotSize, DotSize});
    dot->setBackgroundColor(0x7b7b7b);
    dot->setCornerRadius(DotSize / 2);
}

} // namespace

void UQGHBookingSuccessVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "挂号预约成功";
    setCurrentTitle("预约详情");
    setRightBy("返回首页", {this, &UQGHBookingSuccessVC::backClick})
        ->setTextStyle({.size = Theme::BodySize, .color = Theme::Blue});
    request();
}

void UQGHBookingSuccessVC::backClick()
{
    if (NavigationStack* stack = navigationController())
        stack->popToRoot();
    if (shell::tabs().currentTab() != Tab::Home)
        shell::tabs().select(Tab::Home);
}

void UQGHBookingSuccessVC::request()
{
    showLoadingView("努力加载中...");
    // Without a booking to show there is nothing to congratulate the user on.
    HTTPRequest::GH_subcribeDetail(
        booked.Nid, "0", {this, &UQGHBookingSuccessVC::detailArrived},
        {this, [this](const RequestError& error) { detailFailed(error.message()); }});
}

void UQGHBookingSuccessVC::detailArrived(const UQSubcribeInfoModel& booking)
{
    model = booking;
    requestQueueCall();
}

void UQGHBookingSuccessVC::detailFailed(const QString& message)
{
    removeLoadingView();
    toast(message.isEmpty() ? RequestError::loadError().message() : message);
}

void UQGHBookingSuccessVC::requestQueueCall()
{
    if (booked.stationId.isEmpty())
        return loadData();
    const OnText found{this, [this](const QString& address) {
                           jumpUrl = address;
                           loadData();
                       }};
    HTTPRequest::getQueueCallForStationId(booked.stationId, found, {this, &UQGHBookingSuccessVC::loadData});
}

void UQGHBookingSuccessVC::loadData()
{
    removeLoadingView();
    scrollView = add<ScrollView>(Screen::BelowNavBar);
    scrollView->setBackgroundColor(BookingBlocks::PageBackground);

    qreal y = addActivity(addHints(addState(0)));
    y = BookingBlocks::addPickUp(scrollView, y, model)->bottom();
    y = BookingBlocks::addHospital(scrollView, y, model, model.visitCost, Screen::Width - 36)->bottom();
    y = BookingBlocks::addPatient(scrollView, y, model)->bottom();
    scrollView->setContentHeight(addArticles(y) + ContentFoot);
}

qreal UQGHBookingSuccessVC::addState(qreal top)
{
    auto* block = scrollView->add<View>({0, top, Screen::Width, StateHeight});
    block->setBackgroundColor(Qt::white);

    const Outcome outcome = outcomeOf(model.subStatus);
    auto* headline =
        block->add<Button>({0, 24, Screen::Width, 32}, outcome.text, TextStyle{.size = Theme::TitleSize});
    headline->setPicture(outcome.picture);
    headline->setPicturePlace(Button::PicturePlace::Left, 10);
    headline->setInteractive(false);

    block->add<Label>(
        {40, 62, Screen::Width - 80, 44}, "请携带身份证原件(儿童患者请携带户口本原件),在预约当日来院取号。",
        TextStyle{
            .size = Theme::MinorSize, .color = BookingLook::Caption, .align = Qt::AlignCenter, .lines = 0});
    return block->bottom();
}

qreal UQGHBookingSuccessVC::addHints(qreal top)
{
    auto* block = scrollView->add<View>(
        {0, top, Screen::Width, jumpUrl.isEmpty() ? HintsHeight : HintsWithQueueHeight});
    BookingLook::addLine(block, 0);
    const auto addHint = [block](int line, const QString& text) {
        return block->add<Label>(
            {HintLeft, HintsTop + HintLineHeight * line, Screen::Width - 50, HintLineHeight}, text,
            TextStyle{.size = Theme::MinorSize, .color = BookingLook::Value});
    };

    addDot(block, DotTop);
    addHint(0, "如遇专家停诊,您的预约会被取消。");
    addHint(1, "届时我们会短信通知您,请保持手机畅通。");
    addHint(2, "您也可以在 \"我的-我的预约\"中随时查看预约状态。")
        ->emphasize("我的预约", {.color = Theme::Blue});
    if (!jumpUrl.isEmpty()) {
        addDot(block, DotTop + 2 * HintLineHeight);
        Label* queue = addHint(3, "就诊当日，您可以在\"排队叫号\"中了解排队实况。");
        queue->emphasize("排队叫号", {.color = Theme::Blue});
        // The line answers to taps down to the block's edge.
        queue->setHeight(26);
        queue->setInsets({0, 0, 0, 10});
        const routes::Web page{.url = jumpUrl, .title = "排队叫号", .needHideShare = true};
        queue->setOnTap({this, [page] { routes::push(page); }});
    }
    return block->bottom();
}

qreal UQGHBookingSuccessVC::addActivity(qreal top)
{
    if (model.activity_img_url.isEmpty())
        return top;
    auto* banner =
        scrollView->add<ImageView>({BannerInset, top, Screen::Width - 2 * BannerInset, BannerHeight});
    banner->setCornerRadius(4);
    banner->setImageWithURL(model.activity_img_url);
    if (model.activity_url_type != 0) {
        banner->setAccessibleName("活动");
        banner->setOnTap({this, [] { routes::push(routes::CreditsExchange{}); }});
    }
    return banner->bottom() + BannerInset;
}

qreal UQGHBookingSuccessVC::addArticles(qreal top)
{
    if (model.healthZXList.isEmpty())
        return top;
    auto* block = scrollView->add<View>(
        {0, top, Screen::Width, ArticlesTop + model.healthZXList.size() * ArticleHeight + ArticlesFoot});
    block->setBackgroundColor(Qt::white);
    block->add<View>({0, 22, 4, 18})->setBackgroundColor(Theme::Blue);
    block->add<Label>({12, 17, 180, 28}, "相关资讯", TextStyle{.size = Theme::HeadingSize});

    qreal y = ArticlesTop;
    for (const UQHealthHomeModel& article : std::as_const(model.healthZXList)) {
        auto* card = block->add<UQHomeHealTipView>({0, y, Screen::Width, ArticleHeight});
        card->setData(article, {});
        card->setOnTap(
            {this, [article] { PublicConfig::jumpWebView(article.h5_url, article.title, false); }});
        y += ArticleHeight;
    }
    return block->bottom();
}
