#include "app/lifecycle/AppLifeCycle.h"

#include "Common/Notifications.h"
#include "Common/shell/WifiManager.h"
#include "Common/time/OncePerDay.h"
#include "api/ProfileCalls.h"
#include "api/UserLogCalls.h"
#include "app/lifecycle/PedometerDot.h"
#include "app/network/NetworkStatus.h"
#include "platform/core/UserDefaults.h"
#include "platform/device/LifeCycle.h"
#include "platform/device/SystemNotifications.h"
#include "platform/pages/Window.h"
#include "services/HealthTasks.h"
#include "services/StartUpRefreshes.h"
#include "services/WifiAlerts.h"
#include "web/ZVWebViewController.h"

#include <QCoreApplication>

namespace {

constexpr Duration LongAbsence = 1800s;

/// Pages count their time on screen between appearing and disappearing, and the background is not part of it.
void setFrontPageShown(bool shown)
{
    Page* page = Window::current().frontPage();
    if (!page)
        return;
    page->beginAppearance(shown);
    if (shown)
        page->endAppearance();
    if (auto* web = dynamic_cast<ZVWebViewController*>(page->visiblePage()))
        shown ? web->runStartH5Statistics() : web->runStopH5Statistics();
}

} // namespace

AppLifeCycle::AppLifeCycle(NetworkStatus& network) : network(network)
{
    Device::EnteredBackground.observe({this, &AppLifeCycle::applicationDidEnterBackground});
    Device::EnteredForeground.observe({this, &AppLifeCycle::willToApp});
    Device::EnteredForeground.observe({this, &AppLifeCycle::applicationDidBecomeActive});
    Notifications::UserStatusChanged.observe({this, PedometerDot::downloadRedInfo});
    connect(qApp, &QCoreApplication::aboutToQuit, this, [] { UserDefaults::set("isSecondOpenApp", true); });
}

void AppLifeCycle::applicationDidEnterBackground()
{
    leaveAppData = Clock::now();
    Device::setBadgeNumber(0);
    setFrontPageShown(false);
    shell::wifiManager().addNetUserNotice({this, [] { HTTPRequest::userLeaveLogWithSuccess({}, {}); }});
}

void AppLifeCycle::willToApp()
{
    if (leaveAppData.isValid() && Duration(leaveAppData.msecsTo(Clock::now())) > LongAbsence)
        onLongAbsence();
}

void AppLifeCycle::applicationDidBecomeActive()
{
    PedometerDot::downloadRedInfo();
    Device::setBadgeNumber(0);
    shared<WifiAlerts>().networkChanged();
    UQHTTPRequest::refreshUserTokenSuccess({}, {});
    network.refreshWifiInfo();
    PublicConfig::getLotteryActivity();
    PublicConfig::requestHealthTaskList();
    Notifications::BecomeActive.post();
    OncePerDay::setTodayIsShowPrompt("kBecomeActiveToday");
    setFrontPageShown(true);
}
