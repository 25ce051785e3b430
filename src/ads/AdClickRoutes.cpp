#include "ads/AdClickRoutes.h"

#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "ads/AdLanding.h"
#include "models/UQAdvModel.h"
#include "platform/clients/Analytics.h"
#include "platform/core/Runtime.h"
#include "routes/CirclesRoutes.h"
#include "routes/GuideRoutes.h"
#include "routes/MallRoutes.h"
#include "routes/PeopleRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/PostsRoutes.h"
#include "routes/QaRoutes.h"
#include "services/LoginGate.h"
#include "services/PageJumps.h"
#include "services/PublicStatistics.h"

namespace {

enum class Target {
    WebPage,
    Outside,
    Goods,
    Questions,
    HealthServices,
    WebShop,
    Community,
    PointsMall,
    Coupons,
    EarlyBird,
};

enum class CommunityTarget { CirclesTab = 1, Circle, Topic, Post, OwnPage, Experts };

constexpr auto FromAdvertisement = "3";
constexpr int CouponCategory = 1;

/// The codes are single digits; any other text names no target.
template <class Enum>
Enum targetNamed(const QString& code)
{
    return Enum(code.size() == 1 ? code.front().digitValue() : -1);
}

/// A shop opens its first page for the empty address.
bool suitsShop(const QString& url)
{
    return url.isEmpty() || AdLanding::inside(url).place == AdLanding::Place::Inside;
}

void openGoods(const QString& id)
{
    if (id.isEmpty())
        PublicConfig::jumpByClassSring(routes::Shop{});
    else
        routes::push(routes::Goods{.goodsId = id});
}

void openQuestions(const QString& id)
{
    if (id.isEmpty())
        return routes::push(routes::Questions{.clickFrom = FromAdvertisement});
    routes::push(routes::Question{.id = id, .clickFrom = FromAdvertisement, .showRightMoreBtn = true});
    PublicStatistics::clickEvent(StatisticsArea::Questions, "2", "", id);
}

void openOwnPage()
{
    routes::push(routes::PersonalPage{.userId = ZVUser_Info::getUserInfo().my_User_id});
}

void openCommunity(CommunityTarget target, qint64 id)
{
    switch (target) {
    case CommunityTarget::CirclesTab:
        return PublicConfig::jumpTabbaratIndex(int(Tab::Circles));
    case CommunityTarget::Circle:
        return routes::push(routes::Circle{.typeId = id});
    case CommunityTarget::Topic:
        return routes::push(routes::Topic{.talkingId = id});
    case CommunityTarget::Post:
        return routes::push(routes::Post{.contentId = id});
    case CommunityTarget::OwnPage:
        return PublicConfig::authenticateRun({appLifetime(), openOwnPage});
    case CommunityTarget::Experts:
        return routes::push(routes::Experts{});
    }
}

} // namespace

void openAdClickRoute(const UQAdvModel& entry)
{
    // The events are named after the welfare tab's first entries, whatever they lead to now.
    switch (targetNamed<Target>(entry.type)) {
    case Target::WebPage:
        AdLanding::inside(entry.url, "Quorin健康", entry.is_share).open();
        return;
    case Target::Outside:
        AdLanding::outside(entry.url).open();
        return Analytics::event("Welfare_Store_click", "福利社_积分商城点击");
    case Target::Goods:
        Analytics::event("Welfare_Card_click", "福利社_卡券兑换点击");
        return openGoods(entry.url_native_id);
    case Target::Questions:
        Analytics::event("Welfare_GetUpEarly_click", "福利社_天天早起点击");
        return openQuestions(entry.url_native_id);
    case Target::HealthServices:
        Analytics::event("Welfare_Lottery_click", "福利社_幸运转盘点击");
        return routes::push(routes::HealthServices{});
    case Target::WebShop:
        Analytics::event("Welfare_GoldEgg_click", "福利社_砸金蛋点击");
        if (suitsShop(entry.url))
            routes::push(routes::WebShop{.loadUrl = entry.url});
        return;
    case Target::Community:
        return openCommunity(targetNamed<CommunityTarget>(entry.type_2), longOf(entry.url_native_id));
    case Target::PointsMall:
        if (suitsShop(entry.url))
            routes::push(routes::PointsMallWeb{.duibaURL = entry.url});
        return;
    case Target::Coupons:
        return routes::push(routes::ShopCategory{.goodsCategoryType = CouponCategory, .titleString = "卡券"});
    case Target::EarlyBird:
        return routes::push(routes::EarlyBird{});
    }
}
