#include "home/ads/HomeInterstitial.h"

#include "Common/http/Address.h"
#include "api/StatisticsCalls.h"
#include "platform/clients/AdNetworkView.h"
#include "platform/clients/Analytics.h"
#include "platform/pages/Window.h"
#include "platform/pictures/Picture.h"
#include "services/PublicStatistics.h"

namespace {

constexpr Duration TimeOnShow = 6s;
constexpr QSizeF AdSize{300, 400};
constexpr auto AdNetworkId = "4";

QString placeId()
{
    return configuredKey("ad_network_home_interstitial");
}

} // namespace

void HomeInterstitial::load()
{
    closeInterstitial();
    interstitialBackView = Window::current().overlays()->add<View>(Screen::Bounds);
    interstitialBackView->setBackgroundColor({0, 0, 0, 77});
    interstitialBackView->hide();

    auto* ad = interstitialBackView->add<AdNetworkView>(centered(AdSize, Screen::Bounds), placeId());
    ad->onShown = {this, &HomeInterstitial::presented};
    ad->onClicked = {this, &HomeInterstitial::clicked};
    ad->onFailed = ad->onDismissed = {this, &HomeInterstitial::closeInterstitial};
    ad->start();
}

void HomeInterstitial::presented()
{
    if (!interstitialBackView)
        return;
    interstitialBackView->show();
    lifetime.start(TimeOnShow, {this, &HomeInterstitial::closeInterstitial});

    Analytics::event("sycpbdggzxl", "首页插屏百度广告展现量");
    PublicStatistics::clickEvent(StatisticsArea::AdPartners, placeId(), "1");
    HTTPRequest::addlogBy(AdLogType::Shown, AdNetworkId, placeId(), {}, {});
}

void HomeInterstitial::clicked()
{
    Analytics::event("sycpbdggdjl", "首页插屏百度广告点击量");
    PublicStatistics::clickEvent(StatisticsArea::AdPartners, placeId(), "1");
    HTTPRequest::addlogBy(AdLogType::Clicked, AdNetworkId, "quorin_pop", {}, {});
    closeInterstitial();
}

void HomeInterstitial::closeInterstitial()
{
    lifetime.stop();
    if (View* view = std::exchange(interstitialBackView, nullptr))
        view->removeFromSuperview();
}
