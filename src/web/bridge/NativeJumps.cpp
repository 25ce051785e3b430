#include "web/bridge/NativeJumps.h"

#include "Common/json/Readers.h"
#include "platform/clients/Analytics.h"
#include "platform/clients/IndoorMap.h"
#include "platform/core/Runtime.h"
#include "platform/pages/Window.h"
#include "routes/BookingRoutes.h"
#include "routes/CirclesRoutes.h"
#include "routes/InfoRoutes.h"
#include "routes/MallRoutes.h"
#include "routes/PlansRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/PostsRoutes.h"
#include "routes/QaRoutes.h"
#include "routes/RecordsRoutes.h"
#include "routes/ToolsRoutes.h"
#include "services/LoginGate.h"
#include "services/PageJumps.h"
#include "ui/page/XXNavigationController.h"

namespace {

/// The numbers are fixed by the operator's pages.
enum class NativeScreen {
    Departments = 1,
    IndoorMap,
    Encyclopedia,
    Heroes,
    Bookings,
    Questions,
    Shop,
    Campaigns,
    News,
    Plan,
    Post,
    Circle,
    Topic,
    NewPost,
    Examination,
    Examinations,
    FetalMovement,
    Bmi,
    Welfare,
};

constexpr auto FromWebPage = "0";

template <class Route>
Action opening(const Route& route)
{
    return {appLifetime(), [route] { routes::push(route); }};
}

} // namespace

void openNativeScreen(const QJsonValue& message)
{
    const QString id = UQstringForKey(message, "native_id");
    if (id != QString::number(id.toInt()))
        return;
    const QJsonObject arguments = objectForKey(message, "paramter_name");

    switch (NativeScreen(id.toInt())) {
    case NativeScreen::Departments:
        return routes::push(
            routes::BookingDepartments{.station_id = UQstringForKey(arguments, "station_id")});
    case NativeScreen::IndoorMap:
        return Window::current().present(
            new XXNavigationController(IndoorMap::makePage(intForKey(arguments, "map_id"))));
    case NativeScreen::Encyclopedia:
        return PublicConfig::jumpByClassSring(routes::SymptomEncyclopedia{});
    case NativeScreen::Heroes:
        Analytics::event("dmzyxbdj", "斗霾志斗霾英雄榜点击量");
        return PublicConfig::jumpByClassSring(routes::Heroes{});
    case NativeScreen::Bookings:
        return PublicConfig::jumpGHList();
    case NativeScreen::Questions:
        return routes::push(routes::Questions{.clickFrom = FromWebPage});
    case NativeScreen::Shop:
        return PublicConfig::jumpByClassSring(routes::Shop{});
    case NativeScreen::Campaigns:
        return routes::push(routes::HealthCampaigns{});
    case NativeScreen::News:
        Analytics::event("jkzxxqybqdj", "健康资讯详情页标签点击量");
        return routes::push(routes::HealthNews{.selectedKeyword = UQstringForKey(message, "keyword"),
                                               .clickFrom = FromWebPage});
    case NativeScreen::Plan:
        return routes::push(
            routes::PlanStart{.planID = UQstringForKey(message, "id"), .showOtherPlan = true});
    case NativeScreen::Post:
        return routes::push(routes::Post{.contentId = longForKey(arguments, "id")});
    case NativeScreen::Circle:
        return routes::push(routes::Circle{.typeId = longForKey(arguments, "id")});
    case NativeScreen::Topic:
        return routes::push(routes::Topic{.talkingId = longForKey(arguments, "id")});
    case NativeScreen::NewPost:
        return PublicConfig::authenticateRun(opening(routes::NewPost{.picksCircleFirst = true}));
    case NativeScreen::Examination:
        return routes::push(routes::ExaminationDetail{.projectID = longForKey(message, "id")});
    case NativeScreen::Examinations:
        return routes::push(routes::Examinations{});
    case NativeScreen::FetalMovement:
        return PublicConfig::authenticateRun(opening(routes::FetalMovement{}), Action());
    case NativeScreen::Bmi:
        return routes::push(routes::Bmi{});
    case NativeScreen::Welfare:
        PublicConfig::returnToTabs();
        return shell::tabs().select(Tab::Welfare);
    }
}
