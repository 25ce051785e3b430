#include "community/circles/CirclesModule.h"

#include "community/circles/address/UQSelecteAddressForCircleVC.h"
#include "community/circles/feed/UQHealthCircleItemController.h"
#include "community/circles/lists/UQMoreCircleGroupVC.h"
#include "community/circles/lists/UQMyCircleViewController.h"
#include "community/circles/managers/UQCircleManagerListVC.h"
#include "community/circles/page/UQCirclePageViewController.h"
#include "community/circles/search/UQCircleSearchGroupVC.h"
#include "community/circles/tab/UQHealthVC.h"
#include "platform/pictures/Pictures.h"
#include "routes/CirclesRoutes.h"
#include "routes/Routes.h"
#include "ui/Theme.h"

namespace {

void registerPictures()
{
    using namespace Art;
    Pictures::add({
        {"icon_more_moment", Icon{"add_circle_outline", Qt::white, 22}},
        {"icon_gou_moment", Icon{"check", Theme::Blue, 20, circle(Qt::white), 15}},
        {"icon_x_moment", Icon{"close", Theme::IconGrey, 12, {}, 17}},
        {"circle_write_post",
         Icon{"edit", Qt::white, 48, circle(0x54b9f5).fadingTo(0x2589d6).outlined(Qt::white, 2), 22}},
        {"U+E61E", Icon{"check_circle_outline"}},
        {"U+E625", Icon{"add_circle_outline"}},
        {"U+E626", Icon{"people"}},
        {"talking_bg", Plain{box(Theme::LightBlue).fadingTo(Theme::Blue)}},
    });
}

} // namespace

void registerCirclesModule()
{
    using Feed = UQHealthCircleItemController;
    registerPictures();
    routes::add<routes::CirclesTab, UQHealthVC>();
    routes::add<routes::Circle, UQCirclePageViewController>();
    routes::add<routes::Topic, UQCirclePageViewController>();
    routes::add<routes::CircleManagers, UQCircleManagerListVC>();
    routes::add<routes::CircleSearchResults, UQCircleSearchGroupVC>();
    routes::add<routes::AllCircles, UQMoreCircleGroupVC>();
    routes::add<routes::PickCircle>([](const routes::PickCircle& route) {
        return new UQMyCircleViewController(
            {.isSelectForCircle = true, .isPostTalking = route.isPostTalking, .isBackTwo = route.isBackTwo});
    });
    routes::add<routes::PickCity, UQSelecteAddressForCircleVC>();
    routes::add<routes::AllPosts>([](const routes::AllPosts&) { return new Feed(Feed::Mode::AllPosts); });
}
