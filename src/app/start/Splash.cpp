#include "app/start/Splash.h"

#include "Common/cache/LocalData.h"
#include "app/start/UQRootView.h"
#include "platform/clients/Analytics.h"
#include "platform/core/UserDefaults.h"
#include "platform/pages/Window.h"
#include "routes/WebRoutes.h"
#include "ui/page/XXNavigationController.h"

namespace {

constexpr auto FirstRunKey = "firstRun45";
constexpr Duration LandingDelay = 500ms;

QList<UQAdvModel> storedAds()
{
    QList<UQAdvModel> ads;
    for (const QJsonValue archive :
         PublicConfig::getDataServicesByLocalData(CacheKey::OpenScreenAds).toArray())
        ads << UQAdvModel::fromArchive(archive);
    return ads;
}

} // namespace

bool Splash::hasBoot()
{
    return !storedAds().isEmpty();
}

void Splash::configureAdvModelAtFirstRun()
{
    if (UserDefaults::flag(FirstRunKey))
        return;
    const QString network = QString::number(int(AdPartner::Baidu));
    const QString place = UQRootView::splashPlaceId();
    const UQAdvModel networkSplash{.showad = true,
                                   .ad_type = network,
                                   .type = "0",
                                   .withclose = "1",
                                   .ad_info = {{"ad_seat_id", place}, {"ad_vert_id", network}},
                                   .ad_seat_id = place,
                                   .ad_vert_id = network,
                                   .position_id = "quorin_open"};
    PublicConfig::updateDataServicesToLocalData(QJsonArray{networkSplash.toArchive()},
                                                CacheKey::OpenScreenAds);
    UserDefaults::set(FirstRunKey, true);
}

void Splash::show()
{
    const QList<UQAdvModel> ads = storedAds();
    if (ads.isEmpty() || rootview || landing)
        return;
    Window& window = Window::current();
    window.endEditing();
    window.setStatusBarHidden(true);
    rootview = window.overlays()->add<UQRootView>(Screen::Bounds, ads);
    rootview->onClose = {this, &Splash::closeRoot};
    rootview->onBootClick = {this, &Splash::bootClick};
}

void Splash::removeRootView()
{
    if (UQRootView* view = std::exchange(rootview, nullptr))
        view->removeFromSuperview();
    Window::current().setStatusBarHidden(false);
}

void Splash::closeRoot()
{
    removeRootView();
    didClose();
}

void Splash::bootClick(const AdEntryPtr& entry)
{
    removeRootView();
    Clock::after(LandingDelay, {this, [this, entry] { pushVCHome(*entry); }});
}

void Splash::pushVCHome(const AdEntry& entry)
{
    const AdLanding target = entry.splashLanding();
    if (target.place == AdLanding::Place::Inside)
        return loadAdvWebViewTitle(target.title, target.url, target.content);
    target.open();
    didClose();
}

void Splash::loadAdvWebViewTitle(const QString& title, const QString& url, const QString& content)
{
    const Action close{this, &Splash::closeEvent};
    landing = new XXNavigationController(routes::make(routes::Web{.url = url,
                                                                  .title = title,
                                                                  .needHideShare = true,
                                                                  .cat_title = title,
                                                                  .content = content,
                                                                  .jumpAppstore = close,
                                                                  .closeEvent = close}));
    // Presented, so that the pages which the user had open before a long absence stay beneath it.
    Window::current().present(landing, false);
    Analytics::event("welcomeclick", "欢迎页点击量");
}

void Splash::closeEvent()
{
    if (Page* page = std::exchange(landing, nullptr)) {
        page->close(false);
        didClose();
    }
}
