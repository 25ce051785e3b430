#include "mine/push/UQRemoteNotificationManager.h"

#include "Common/http/Address.h"
#include "Common/json/Readers.h"
#include "models/PushType.h"
#include "platform/clients/Analytics.h"
#include "routes/BookingRoutes.h"
#include "routes/CirclesRoutes.h"
#include "routes/GuideRoutes.h"
#include "routes/MineRoutes.h"
#include "routes/PeopleRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/PostsRoutes.h"
#include "routes/QaRoutes.h"
#include "routes/ToolsRoutes.h"
#include "routes/WalletRoutes.h"
#include "routes/WebRoutes.h"
#include "services/LoginGate.h"
#include "services/PageJumps.h"
#include "services/PublicStatistics.h"

namespace {

PushType subjectOf(const QJsonObject& payload)
{
    const QString type = UQstringForKey(payload, "type");
    return QString::number(type.toInt()) == type ? PushType(type.toInt()) : PushType::Other;
}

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

routes::ReviewDoctor reviewOf(const QJsonObject& payload)
{
    return {.yuyueId = UQstringForKey(payload, "yuyue_id"),
            .docCode = UQstringForKey(payload, "doc_code"),
            .docName = UQstringForKey(payload, "doc_name"),
            .deptCode = UQstringForKey(payload, "dept_code"),
            .deptName = UQstringForKey(payload, "dept_name")};
}

void openWebPage(const QJsonObject& payload)
{
    const routes::Web page{.url = Address::escape(UQstringForKey(payload, "url")),
                           .title = UQstringForKey(payload, "title"),
                           .needHideShare = true};
    if (!page.url.isEmpty())
        routes::push(page, routes::mainNav(), false);
}

} // namespace

void UQRemoteNotificationManager::pushViewNav(NavigationStack* stack, const QJsonObject& payload)
{
    NavigationStack* nav = stack ? stack : routes::mainNav();
    switch (subjectOf(payload)) {
    case PushType::Booking:
        return routes::push(routes::BookingDetail{.reservationId = UQstringForKey(payload, "yuyue_id")}, nav);
    case PushType::ReviewDue:
        return routes::push(reviewOf(payload), nav);
    case PushType::Reply:
        Analytics::event("Push_QAreply_click", "互助问答回复推送点击量");
        [[fallthrough]];
    case PushType::Answer:
        return routes::push(routes::AnswersToMe{}, nav);
    case PushType::CircleMessage:
    case PushType::CircleReply:
        countCirclePush();
        Analytics::event("Push_Healthriclereply_click", "健康圈回复推送点击量");
        return pushIfLoggedIn(routes::CircleMessageGroups{}, nav);
    case PushType::SystemNotice:
        Analytics::event("Push_Systematicnotification_click", "系统通知推送点击量");
        return routes::push(routes::Notices{.kind = routes::Notices::Kind::System}, nav);
    case PushType::CirclesTab:
        return showTab(Tab::Circles, nav);
    case PushType::RecommendedPost:
        countRecommendation();
        return routes::push(routes::Post{.contentId = longForKey(payload, "tieZiId")}, nav);
    case PushType::RecommendedTopic:
        countRecommendation();
        return routes::push(routes::Topic{.talkingId = longForKey(payload, "topicId")}, nav);
    case PushType::EarlyBird:
        return routes::push(routes::EarlyBird{}, nav);
    case PushType::Wallet:
        return pushIfLoggedIn(routes::Wallet{}, nav);
    case PushType::Pedometer:
        return routes::push(routes::Pedometer{}, nav);
    case PushType::NetworkHint:
        return Analytics::event("Push_Networkingway_click", "联网方式推送点击量");
    case PushType::WelfareNotice:
        return routes::push(routes::Notices{.kind = routes::Notices::Kind::Welfare}, nav);
    case PushType::WelfareTab:
        return showTab(Tab::Welfare, nav);
    case PushType::HealthTasks:
        return routes::push(routes::HealthTasks{}, nav);
    case PushType::Questions:
        return routes::push(routes::Questions{}, nav);
    case PushType::PointsMall:
        return routes::push(routes::PointsMallWeb{.duibaURL = UQstringForKey(payload, "page")});
    default:
        return openWebPage(payload);
    }
}

void UQRemoteNotificationManager::uqPopToRootViewControl(NavigationStack* stack)
{
    if (stack && stack->count() > 1)
        stack->popToRoot(false);
}
