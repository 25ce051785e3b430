#include "services/PushTable.h"

#include "Common/http/Address.h"
#include "Common/shell/Application.h"
#include "Common/shell/Tabs.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Alert.h"
#include "platform/core/Runtime.h"
#include "routes/BookingRoutes.h"
#include "routes/CirclesRoutes.h"
#include "routes/GuideRoutes.h"
#include "routes/LiveRoutes.h"
#include "routes/MineRoutes.h"
#include "routes/PeopleRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/PostsRoutes.h"
#include "routes/QaRoutes.h"
#include "routes/ToolsRoutes.h"
#include "routes/VideoRoutes.h"
#include "routes/WalletRoutes.h"
#include "routes/WebRoutes.h"
#include "services/LoginGate.h"
#include "services/PageJumps.h"
#include "services/PublicStatistics.h"
#include "services/StartUpRefreshes.h"
#include "services/UQRemoteNotificationManager.h"

namespace {

constexpr auto VideoProduct = "01";
constexpr auto AnyMessage = "您有一个推送";

void countCirclePush()
{
    Analytics::event("healthcircle_allmessagepush_clickrate", "健康圈所有消息推送点击量");
}

void countRecommendation()
{
    countCirclePush();
    Analytics::event("Push_Healthricleeditorrecommend_click", "健康圈小编推荐点击量");
    PublicConfig::statisticsJumpHealthCicle();
}

void countNetworkHint()
{
    Analytics::event("Push_Networkingway_click", "联网方式推送点击量");
}

template <class Route>
void pushIfLoggedIn(const Route& route, NavigationStack* stack)
{
    PublicConfig::authenticateRun({stack, [route, stack] { routes::push(route, stack); }});
}

void showTab(Tab tab, NavigationStack* stack)
{
    UQRemoteNotificationManager::uqPopToRootViewControl(stack);
    PublicConfig::jumpTabbaratIndex(int(tab));
}

void openCircleMessages(const PushMessage&, NavigationStack* stack)
{
    countCirclePush();
    Analytics::event("Push_Healthriclereply_click", "健康圈回复推送点击量");
    pushIfLoggedIn(routes::CircleMessageGroups{}, stack);
}

void showWebAlert(const PushMessage& message, NavigationStack*)
{
    const routes::Web page{.url = message.wapUrl, .title = message.title, .cat_title = message.title};
    showAlert(message.title, message.content, {{"确定", {appLifetime(), [page] { routes::push(page); }}}})
        ->outlivePage();
}

void openLiveTv(const PushMessage&, NavigationStack* stack)
{
    if (PublicConfig::isPlayState() == PublicConfig::TvGatewayLive)
        routes::push(routes::LiveTv{}, stack);
    else
        shell::tabs().jumpHome();
}

Page* webPageOf(const PushMessage& message)
{
    const QString title = message.webTitle.isEmpty() ? message.alert : message.webTitle;
    return routes::make(routes::Web{.url = message.page, .title = title, .cat_title = title});
}

Page* videoOf(const PushMessage& message)
{
    if (message.productType != VideoProduct)
        return nullptr;
    return routes::make(routes::Video{.id = QString::number(message.productId)});
}

void openAddress(const PushMessage& message, NavigationStack*)
{
    const routes::Web page{
        .url = Address::escape(message.url), .title = message.title, .needHideShare = true};
    if (!page.url.isEmpty())
        routes::push(page, routes::mainNav(), false);
}

routes::ReviewDoctor reviewOf(const PushMessage& message)
{
    return {.yuyueId = message.bookingId,
            .docCode = message.doctorCode,
            .docName = message.doctorName,
            .deptCode = message.departmentCode,
            .deptName = message.departmentName};
}

using enum PushType;
using enum PushRoute::Delivery;
constexpr bool Waits = true;
constexpr bool Free = false;

const PushRoute Table[] = {
    {Silent, Acts, Free, AnyMessage, nullptr, [](const PushMessage&, NavigationStack*) {}},
    {LoggedInElsewhere, Acts, Free, AnyMessage, nullptr,
     [](const PushMessage&, NavigationStack*) { shell::application().showTokenLoseAlert(); }},
    {WebAlert, Acts, Free, AnyMessage, nullptr, showWebAlert},
    {WebPage, FromHome, Free, AnyMessage, webPageOf},
    {Product, FromHome, Free, AnyMessage, videoOf},
    {QueueCall, HandedOnFromHome, Waits, "Quorin健康叫你就诊", nullptr, openAddress},
    {Report, HandedOnFromHome, Waits, "您的报告单已出", nullptr, openAddress},
    {Bill, HandedOnFromHome, Waits, "您的账单已出", nullptr, openAddress},
    {Booking, HandedOnFromHome, Waits, "您有一条新预约", nullptr,
     [](const PushMessage& message, NavigationStack* stack) {
         routes::push(routes::BookingDetail{.reservationId = message.bookingId}, stack);
     },
     "您的挂号已停诊"},
    {ReviewDue, HandedOnFromHome, Waits, "您有一个待评价", nullptr,
     [](const PushMessage& message, NavigationStack* stack) { routes::push(reviewOf(message), stack); }},
    {Topic, FromHome, Free, "您有一个话题"},
    {LiveTv, AtOnce, Free, AnyMessage, nullptr, openLiveTv},
    {Answer, HandedOn, Waits, "您有一个回答", nullptr,
     [](const PushMessage&, NavigationStack* stack) { routes::push(routes::AnswersToMe{}, stack); }},
    {Reply, HandedOn, Waits, "您有一个回复", nullptr,
     [](const PushMessage&, NavigationStack* stack) {
         Analytics::event("Push_QAreply_click", "互助问答回复推送点击量");
         routes::push(routes::AnswersToMe{}, stack);
     }},
    {CircleMessage, HandedOn, Waits, "您有一个消息", nullptr, openCircleMessages},
    {CircleReply, HandedOn, Waits, "您有一个消息", nullptr, openCircleMessages},
    {SystemNotice, HandedOn, Free, AnyMessage, nullptr,
     [](const PushMessage&, NavigationStack* stack) {
         Analytics::event("Push_Systematicnotification_click", "系统通知推送点击量");
         routes::push(routes::Notices{.kind = routes::Notices::Kind::System}, stack);
     }},
    {CirclesTab, HandedOn, Free, AnyMessage, nullptr,
     [](const PushMessage&, NavigationStack* stack) { showTab(Tab::Circles, stack); }},
    {RecommendedPost, HandedOn, Free, AnyMessage, nullptr,
     [](const PushMessage& message, NavigationStack* stack) {
         countRecommendation();
         routes::push(routes::Post{.contentId = message.postId}, stack);
     }},
    {RecommendedTopic, HandedOn, Free, AnyMessage, nullptr,
     [](const PushMessage& message, NavigationStack* stack) {
         countRecommendation();
         routes::push(routes::Topic{.talkingId = message.topicId}, stack);
     }},
    {EarlyBird, HandedOn, Free, AnyMessage, nullptr,
     [](const PushMessage&, NavigationStack* stack) { routes::push(routes::EarlyBird{}, stack); }},
    {Wallet, HandedOn, Waits, AnyMessage, nullptr,
     [](const PushMessage&, NavigationStack* stack) { pushIfLoggedIn(routes::Wallet{}, stack); }},
    {Pedometer, AtOnce, Free, AnyMessage, nullptr,
     [](const PushMessage&, NavigationStack* stack) { routes::push(routes::Pedometer{}, stack); }},
    {NetworkHint, AtOnce, Free, AnyMessage, nullptr,
     [](const PushMessage&, NavigationStack*) { countNetworkHint(); }},
    {WelfareNotice, HandedOn, Free, AnyMessage, nullptr,
     [](const PushMessage&, NavigationStack* stack) {
         routes::push(routes::Notices{.kind = routes::Notices::Kind::Welfare}, stack);
     }},
    {WelfareTab, HandedOn, Free, AnyMessage, nullptr,
     [](const PushMessage&, NavigationStack* stack) { showTab(Tab::Welfare, stack); }},
    {HealthTasks, HandedOn, Free, AnyMessage, nullptr,
     [](const PushMessage&, NavigationStack* stack) { routes::push(routes::HealthTasks{}, stack); }},
    {Questions, HandedOn, Free, AnyMessage, nullptr,
     [](const PushMessage&, NavigationStack* stack) { routes::push(routes::Questions{}, stack); }},
    {PointsMall, HandedOn, Free, AnyMessage, nullptr,
     [](const PushMessage& message, NavigationStack*) {
         routes::push(routes::PointsMallWeb{.duibaURL = message.page});
     }},
    {Other, HandedOn, Free, AnyMessage, nullptr, openAddress},
};

} // namespace

const PushRoute& pushRouteOf(PushType type)
{
    for (const PushRoute& route : Table)
        if (route.type == type)
            return route;
    return std::end(Table)[-1];
}

QString pushBannerText(const PushMessage& message)
{
    const PushRoute& route = pushRouteOf(message.type);
    return route.cancelledBanner && message.status != "1" ? route.cancelledBanner : route.banner;
}

Page* pushPageOf(const PushMessage& message)
{
    const PushRoute& route = pushRouteOf(message.type);
    return route.page ? route.page(message) : nullptr;
}
