#include "mine/messages/MessageGroups.h"

#include "models/UQMyMessageModel.h"
#include "platform/clients/Analytics.h"
#include "routes/BookingRoutes.h"
#include "routes/MineRoutes.h"
#include "routes/PeopleRoutes.h"
#include "routes/QaRoutes.h"
#include "routes/ToolsRoutes.h"
#include "services/LoginGate.h"
#include "services/PageJumps.h"
#include "services/PublicStatistics.h"

namespace {

enum class Group {
    Answers = 1,
    Bookings = 2,
    News = 3,
    PostReplies = 4,
    FollowInvitations = 5,
    Notices = 6,
    Offers = 9,
    Circles = 10,
    QuestionReplies = 11,
    Welfare = 12,
    Pedometer = 13,
};

void countTap(Group group)
{
    PublicStatistics::clickEvent(StatisticsArea::Messages, QString::number(int(group)));
}

bool needsUser(Group group)
{
    return group == Group::Bookings || group == Group::PostReplies || group == Group::FollowInvitations;
}

void openPage(Group group)
{
    switch (group) {
    case Group::Bookings:
        Analytics::event("grxxzxyyghdj", "个人消息中心“预约挂号”点击量");
        return routes::push(routes::MyBookings{});
    case Group::News:
        countTap(group);
        Analytics::event("grxxzxjkzxdj", "个人消息中心“健康资讯”点击量");
        return routes::push(routes::PushedNews{});
    case Group::PostReplies:
        countTap(group);
        return routes::push(routes::MyPostMessages{});
    case Group::FollowInvitations:
        countTap(group);
        return routes::push(routes::FollowInvitations{});
    case Group::Notices:
        return routes::push(routes::Notices{.kind = routes::Notices::Kind::System});
    case Group::Offers:
        Analytics::event("News_Store_vist", "消息_积分商城_入口点击");
        return routes::push(routes::PushedOffers{});
    case Group::Circles:
        return routes::push(
            routes::CircleMessages{.flag = routes::CircleMessages::List::RepliesToMe, .title = "健康圈消息"});
    case Group::Answers:
    case Group::QuestionReplies:
        return routes::push(routes::AnswersToMe{});
    case Group::Welfare:
        return routes::push(routes::Notices{.kind = routes::Notices::Kind::Welfare});
    case Group::Pedometer:
        return routes::push(routes::Pedometer{});
    }
}

} // namespace

void openMessageGroup(const UQMyMessageModel& group)
{
    const auto kind = Group(group.Id.toInt());
    if (!group.h5_url.isEmpty())
        PublicConfig::jumpWebView(group.h5_url, group.title);
    else if (needsUser(kind))
        PublicConfig::authenticateRun({appLifetime(), [kind] { openPage(kind); }});
    else
        openPage(kind);
}
