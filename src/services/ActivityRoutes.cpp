#include "services/ActivityRoutes.h"

#include "Common/json/Readers.h"
#include "api/StatisticsCalls.h"
#include "platform/core/Runtime.h"
#include "routes/CirclesRoutes.h"
#include "routes/GuideRoutes.h"
#include "routes/MallRoutes.h"
#include "routes/PostsRoutes.h"
#include "routes/QaRoutes.h"
#include "routes/WebRoutes.h"
#include "services/LoginGate.h"
#include "services/PublicStatistics.h"
#include "services/SpeedCardShop.h"

namespace {

enum class Target {
    WebPage = 3,
    CampaignPage,
    Goods,
    Questions,
    HealthServices,
    Post,
    Circle,
    Topic,
    NewPost
};

constexpr auto FromActivity = "3";

/// The codes have two digits; any other text names no target.
Target targetOf(const HomePageBannerItem& activity)
{
    return Target(activity.cat_type.size() == 2 ? activity.cat_type.toInt() : 0);
}

void openService(const HomePageBannerItem& activity)
{
    const bool hasProducts = !activity.product_list.isEmpty();
    const QString id = ActivityRoutes::productId(activity);
    switch (targetOf(activity)) {
    case Target::WebPage:
    case Target::CampaignPage:
        return routes::push(routes::Web{.url = activity.wap_url,
                                        .title = activity.cat_title,
                                        .needHideShare = true,
                                        .cat_title = activity.cat_title});
    case Target::Goods:
        return hasProducts ? routes::push(routes::Goods{.goodsId = id}) : UQScoreTool::jumpIntegrationList();
    case Target::Questions:
        if (!hasProducts)
            return routes::push(routes::Questions{.clickFrom = FromActivity});
        PublicStatistics::clickEvent(StatisticsArea::Questions, "2", "", id);
        return routes::push(routes::Question{.id = id, .clickFrom = FromActivity, .showRightMoreBtn = true});
    case Target::HealthServices:
        return routes::push(routes::HealthServices{});
    default:
        return;
    }
}

void openCommunity(const HomePageBannerItem& activity)
{
    const Target target = targetOf(activity);
    if (target == Target::NewPost)
        return PublicConfig::authenticateRun({appLifetime(), [] { routes::push(routes::NewPost{}); }});
    if (activity.product_list.isEmpty())
        return;

    const qint64 id = longOf(ActivityRoutes::productId(activity));
    if (target == Target::Post)
        routes::push(routes::Post{.contentId = id});
    else if (target == Target::Circle)
        routes::push(routes::Circle{.typeId = id});
    else if (target == Target::Topic)
        routes::push(routes::Topic{.talkingId = id});
}

} // namespace

void ActivityRoutes::open(const HomePageBannerItem& activity, Reach reach)
{
    if (targetOf(activity) < Target::Post)
        openService(activity);
    else if (reach == Reach::Everywhere)
        openCommunity(activity);
    HTTPRequest::activityCatClick(activity.cat_id, {}, {});
}

bool ActivityRoutes::isWebPage(const HomePageBannerItem& activity)
{
    return targetOf(activity) == Target::WebPage || targetOf(activity) == Target::CampaignPage;
}

QString ActivityRoutes::productId(const HomePageBannerItem& activity)
{
    return UQstringForKey(activity.product_list.at(0), "product_id");
}
