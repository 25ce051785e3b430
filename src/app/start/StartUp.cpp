#include "app/start/StartUp.h"

#include "Common/Notifications.h"
#include "Common/shell/Home.h"
#include "Common/shell/Reminders.h"
#include "api/ProfileCalls.h"
#include "app/guides/UQGuidePagesVC.h"
#include "app/start/MainInterface.h"
#include "app/start/StartUpRequests.h"
#include "home/page/HomeWifiHint.h"
#include "home/prompt/UQHomeTableHeadView.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/ImageView.h"
#include "platform/device/SystemNotifications.h"
#include "platform/pages/Window.h"
#include "ui/page/XXNavigationController.h"

#include <QRandomGenerator>

namespace {

/// Gives the access-point look-up time to answer before the advertisement is asked for.
constexpr Duration SplashDelay = 1s;
constexpr int LowestBandwidth = 92;
constexpr int HighestBandwidth = 97;

} // namespace

StartUp::StartUp()
{
    splash.didClose = {this, &StartUp::showMainInterface};
}

void StartUp::showLaunchPicture()
{
    auto* page = new Page;
    page->add<ImageView>(Screen::Bounds, "launch");
    page->add<ImageView>({0, Screen::Height - 88, Screen::Width, 88}, "lodingbannerbottom");
    Window::current().setRootPage(page);
}

void StartUp::begin(bool hasErrand)
{
    if (!Window::current().rootPage())
        showLaunchPicture();
    shell::reminders().cancelAllNotificationWhenFirstDidLaunching();
    StartUpRequests::sendFirstWave(Splash::hasBoot());
    Clock::after(LaunchHold, {this, [this, hasErrand] { afterHold(hasErrand); }});
}

void StartUp::afterHold(bool hasErrand)
{
    shared<CrowdedBandwidth>().netRand =
        QRandomGenerator::global()->bounded(LowestBandwidth, HighestBandwidth + 1);
    shared<HomeWifiHint>().renew();
    Device::setBadgeNumber(0);
    Notifications::GetFirstLocationTion.observe(
        {this, StartUpRequests::startAddUserLogAndUploadDeviceInfoRequest});
    UQHTTPRequest::refreshUserTokenSuccess({}, {});
    Splash::configureAdvModelAtFirstRun();
    showFirstScreen(hasErrand);
}

void StartUp::showFirstScreen(bool hasErrand)
{
    if (UQGuidePagesVC::needShowGuidePages())
        Window::current().setRootPage(
            new XXNavigationController(new UQGuidePagesVC({this, &StartUp::showMainInterface})));
    else if (!hasErrand && Splash::hasBoot())
        Clock::after(SplashDelay, {this, &StartUp::showBoot});
    else
        showMainInterface();
}

void StartUp::showBoot()
{
    // A refresh may have emptied the list meanwhile.
    if (!Splash::hasBoot())
        return showMainInterface();
    splash.show();
    Analytics::event("welcomedisplay", "欢迎页展示量");
}

void StartUp::showMainInterface()
{
    if (std::exchange(hasMainInterface, true))
        return;
    buildMainInterface();
    didShowMainInterface();
}

void StartUp::showSplashAgain()
{
    if (hasMainInterface && !shell::home().interstitialHasShow())
        splash.show();
}
