#include "home/banners/FloatingActivity.h"

#include "api/ActivityBannerCalls.h"
#include "platform/clients/Analytics.h"
#include "platform/core/UserDefaults.h"
#include "services/ActivityRoutes.h"

namespace {

/// The ids of the activities that the user has opened.
constexpr auto OpenedKey = "kSuspendBanner";
constexpr auto Opened = "Yes";

bool showsOnce(const HomePageBannerItem& activity)
{
    return activity.show_type == 1;
}

bool wasOpened(const HomePageBannerItem& activity)
{
    return !activity.cat_id.isEmpty() && UserDefaults::value(OpenedKey)[activity.cat_id] == Opened;
}

void markOpened(const HomePageBannerItem& activity)
{
    if (activity.cat_id.isEmpty())
        return;
    QJsonObject opened = UserDefaults::value(OpenedKey).toObject();
    opened[activity.cat_id] = Opened;
    UserDefaults::set(OpenedKey, opened);
}

} // namespace

FloatingActivity::FloatingActivity(const Frame& frame) : ImageView(frame, {}, ContentMode::Fit)
{
    setAccessibleName("悬浮活动");
    setOnTap({this, &FloatingActivity::suspendViewDidselect});
    hide();
}

void FloatingActivity::requestSuspendAct()
{
    if (!std::exchange(hasAsked, true))
        HTTPRequest::getHomeSuspendBanner({this, &FloatingActivity::activitiesArrived}, {});
}

void FloatingActivity::activitiesArrived(const QList<HomePageBannerItem>& activities)
{
    if (activities.isEmpty())
        return;
    activity = activities.first();
    if (showsOnce(activity) && wasOpened(activity))
        return;
    // Without its picture the icon would be an unseen trap over the list.
    setImageWithURL(activity.img_url, {}, {this, [this](const QImage& icon) { setVisible(!icon.isNull()); }});
}

void FloatingActivity::suspendViewDidselect()
{
    Analytics::event("syxfxhdrkdj", "首页悬浮小活动”入口点击量");
    ActivityRoutes::open(activity, ActivityRoutes::Reach::Everywhere);
    markOpened(activity);
    if (showsOnce(activity))
        hide();
}

void FloatingActivity::dragMoved(const Drag& drag)
{
    const Frame host = superview()->frameInWindow();
    const QPointF finger = drag.position - host.topLeft();
    setCenter({std::clamp(finger.x(), Side / 2, host.width() - Side / 2),
               std::clamp(finger.y(), Side / 2, host.height() - Side / 2)});
}
