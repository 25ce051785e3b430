#include "app/start/UQRootView.h"

#include "Common/http/Address.h"
#include "api/StatisticsCalls.h"
#include "platform/clients/AdNetworkView.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "services/PublicStatistics.h"
#include "ui/Theme.h"

namespace {

constexpr auto AnalyticsPage = "loading页面";
constexpr Duration ShowTime = 4s;
constexpr qreal BannerHeight = 88;
constexpr Frame AdFrame{0, 0, Screen::Width, Screen::Height - BannerHeight};
constexpr QSizeF WantedAdSize{720, 1280};

void networkSplashShown(AdEntry& entry)
{
    Analytics::event("sykpbdggzxl", "首页开屏百度广告展现量");
    PublicStatistics::clickEvent(StatisticsArea::AdPartners, UQRootView::splashPlaceId(), AdLogType::Shown);
    HTTPRequest::addlogBy(AdLogType::Shown, QString::number(int(AdPartner::Baidu)), entry.position_id, {},
                          {});
    entry.showEvent();
}

void networkSplashFailed(AdEntry& entry)
{
    Analytics::event("sykpbdggjzsb", "首页开屏百度广告加载失败");
    entry.loadBaiduAdvFialse();
}

void networkSplashClicked(AdEntry& entry)
{
    Analytics::event("sykpbdggdjl", "首页开屏百度广告点击量");
    if (entry.ad_seat_id == UQRootView::splashPlaceId())
        PublicStatistics::clickEvent(StatisticsArea::AdPartners, entry.ad_seat_id, AdLogType::Clicked);
    entry.recordingByUQadvStatisticsType(AdStatistic::Click);
    entry.clickEvent();
}

} // namespace

QString UQRootView::splashPlaceId()
{
    return configuredKey("ad_network_splash");
}

UQRootView::UQRootView(const Frame& frame, const QList<UQAdvModel>& advModelArray) : View(frame)
{
    Analytics::beginPage(AnalyticsPage);
    Analytics::event("appKPCount", "app开屏计数");
    setBackgroundColor(Qt::white);
    add<ImageView>({0, AdFrame.bottom(), Screen::Width, BannerHeight}, "lodingbannerbottom");
    addSkipButton();
    countdown.start(ShowTime, {this, &UQRootView::closeRoot});

    tool.onSuccess = {this, [this](View* view, const AdEntryPtr&) { showAdvertisement(view); }};
    tool.onTap = {this, &UQRootView::bootClick};
    tool.onNetworkSplash = {this, &UQRootView::layoutBiaduADv};
    tool.requestByAdvModelArray(advModelArray, WantedAdSize, AdFrame.size());
}

void UQRootView::addSkipButton()
{
    auto* button = add<Button>({Screen::Width - 62, 12, 58, 38});
    button->setOnTap({this, &UQRootView::closeRoot});
    auto* face = button->add<Button>({4, 4, 50, 30}, "跳过",
                                     TextStyle{.size = Theme::CaptionSize, .color = Qt::white});
    face->filled(QColor(0, 0, 0, 153), 8)->setInteractive(false);
}

void UQRootView::showAdvertisement(View* view)
{
    addSubview(view)->lower();
}

void UQRootView::layoutBiaduADv(const AdEntryPtr& entry)
{
    auto* splash = new AdNetworkView(AdFrame, entry->ad_seat_id);
    splash->onShown = {this, [entry] { networkSplashShown(*entry); }};
    splash->onFailed = {this, [this, entry] {
                            networkSplashFailed(*entry);
                            closeRoot();
                        }};
    splash->onClicked = {this, [this, entry] {
                             networkSplashClicked(*entry);
                             closeRoot();
                         }};
    splash->onDismissed = {this, &UQRootView::closeRoot};
    showAdvertisement(splash);
    splash->start();
}

bool UQRootView::end()
{
    if (std::exchange(hasEnded, true))
        return false;
    countdown.stop();
    Analytics::endPage(AnalyticsPage);
    return true;
}

void UQRootView::closeRoot()
{
    if (end())
        onClose();
}

void UQRootView::bootClick(const AdEntryPtr& entry)
{
    if (!end())
        return;
    entry->recordingByUQadvStatisticsType(AdStatistic::Click);
    onBootClick(entry);
}

bool UQRootView::handleEscape()
{
    closeRoot();
    return true;
}
