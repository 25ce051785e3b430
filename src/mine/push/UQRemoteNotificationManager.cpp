#include "mine/push/UQRemoteNotificationManager.h"

#include "Common/http/Address.h"
#include "Common/json/Readers.h"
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

/// The payload's `type`.
enum class Subject {
    Other = 0,
    Booking = 9,
    DoctorReview = 10,
    Answer = 14,
    AnswerReply = 15,
    CircleMessage = 16,
    CircleReply = 17,
    SystemNotice = 18,
    CirclesTab = 19,
    RecommendedPost = 20,
    RecommendedTopic = 21,
    EarlyBird = 22,
    Wallet = 23,
    Pedometer = 24,
    WaysOnline = 25,
    WelfareNotice = 26,
    WelfareTab = 27,
    HealthTasks = 28,
    Questions = 29,
    PointsMall = 30,
};

Subject subjectOf(const QJsonObject& payload)
{
    const QString type = UQstringForKey(payload, "type");
    return QString::number(type.toInt()) == type ? Subject(type.toInt()) : Subject::Other;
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
    case Subject::Booking:
        return routes::push(routes::BookingDetail{.reservationId = UQstringForKey(payload, "yuyue_id")}, nav);
    case Subject::DoctorReview:
        return routes::push(reviewOf(payload), nav);
    case Subject::AnswerReply:
        Analytics::event("Push_QAreply_click", "互助问答回复推送点击量");
        [[fallthrough]];
    case Subject::Answer:
        return routes::push(routes::AnswersToMe{}, nav);
    case Subject::CircleMessage:
    case Subject::CircleReply:
        countCirclePush();
        Analytics::event("Push_Healthriclereply_click", "健康圈回复推送点击量");
        return pushIfLoggedIn(routes::CircleMessageGroups{}, nav);
    case Subject::SystemNotice:
        Analytics::event("Push_Systematicnotification_click", "系统通知推送点击量");
        return routes::push(routes::Notices{.kind = routes::Notices::Kind::System}, nav);
    case Subject::CirclesTab:
        return showTab(Tab::Circles, nav);
    case Subject::RecommendedPost:
        countRecommendation();
        return routes::push(routes::Post{.contentId = longForKey(payload, "tieZiId")}, nav);
    case Subject::RecommendedTopic:
        countRecommendation();
        return routes::push(routes::Topic{.talkingId = longForKey(payload, "topicId")}, nav);
    case Subject::EarlyBird:
        return routes::push(routes::EarlyBird{}, nav);
    case Subject::Wallet:
        return pushIfLoggedIn(routes::Wallet{}, nav);
    case Subject::Pedometer:
        return routes::push(routes::Pedometer{}, nav);
    case Subject::WaysOnline:
        return Analytics::event("Push_Networkingway_click", "联网方式推送点击量");
    case Subject::WelfareNotice:
        return routes::push(routes::Notices{.kind = routes::Notices::Kind::Welfare}, nav);
    case Subject::WelfareTab:
        return showTab(Tab::Welfare, nav);
    case Subject::HealthTasks:
        return routes::push(routes::HealthTasks{}, nav);
    case Subject::Questions:
        return routes::push(routes::Questions{}, nav);
    case Subject::PointsMall:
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
