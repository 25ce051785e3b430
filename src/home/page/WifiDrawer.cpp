#include "home/page/WifiDrawer.h"

#include "platform/clients/Analytics.h"
#include "wifi/bar/UQWifiStateNewView.h"

namespace {
constexpr Duration Slide = 300ms;
constexpr auto PageName = "本院服务";
} // namespace

WifiDrawer::WifiDrawer(const Frame& frame)
    : View(frame),
      bgWifiStateView(add<View>(bounds())),
      wifiStateView(add<UQWifiStateNewView>(bounds().translated(0, -Screen::Height)))
{
    bgWifiStateView->setBackgroundColor(Qt::black);
    bgWifiStateView->setAlpha(0);
    hide();
}

void WifiDrawer::open()
{
    if (std::exchange(opened, true))
        return;
    Analytics::event("sybyfwrkdj", "本院服务入口点击量");
    Analytics::beginPage(PageName);

    show();
    raise();
    wifiStateView->show();
    refereStatus();
    bgWifiStateView->animateAlpha(0.3, Slide);
    slideTo(0);
}

void WifiDrawer::close(bool animated)
{
    if (!std::exchange(opened, false))
        return;
    Analytics::endPage(PageName);

    bgWifiStateView->animateAlpha(0, Slide);
    const Action hiddenAfter{this, [this] {
                                 wifiStateView->hide();
                                 hide();
                             }};
    slideTo(-Screen::Height, animated ? hiddenAfter : Action());
    if (!animated)
        hiddenAfter();
}

void WifiDrawer::slideTo(qreal top, Action done)
{
    wifiStateView->animateFrame(bounds().translated(0, top), Slide, std::move(done));
}

void WifiDrawer::refereStatus()
{
    wifiStateView->refereStatus();
}
