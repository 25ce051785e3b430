#include "app/start/MainInterface.h"

#include "Common/shell/Application.h"
#include "Common/shell/Network.h"
#include "api/NetworkStateCheck.h"
#include "api/frame/MacLookup.h"
#include "app/network/NetworkChanges.h"
#include "app/start/StartUpRequests.h"
#include "app/tabs/ZVMainViewController.h"
#include "home/department/UQSelectDepartmentWindow.h"
#include "platform/device/LifeCycle.h"
#include "platform/device/LocalNotifications.h"
#include "platform/pages/Window.h"
#include "platform/web/WebEngine.h"
#include "routes/Routes.h"
#include "services/SystemSettings.h"
#include "services/WifiAlerts.h"
#include "share/screenshot/UQJPView.h"
#include "ui/page/XXNavigationController.h"

namespace {

constexpr Duration NetworkTipDelay = 2s;

void resetNetworkState()
{
    shared<WifiAlerts>().reset();
    shell::network().setStatus(NetworkState::Unknown);
}

void startGetAPRequest(NetworkChanges* changes)
{
    const auto checked = [changes] {
        Clock::after(NetworkTipDelay, {changes, &NetworkChanges::showNetworkTip});
        Device::ScreenshotTaken.observe({changes, UQJPView::instanceJPView});
        StartUpRequests::sendSecondWave();
    };
    Reachability::isMervalonWifiWithCompletionOnRegetwifi({changes, checked});
}

} // namespace

void buildMainInterface()
{
    WebEngine::clearCache();
    resetNetworkState();
    if (PublicConfig::remoteNotificationHasOpen())
        api::startGetMacRequest();
    const bool asksForDepartment = UQSelectDepartmentWindow::isDue();

    auto* tabs = new ZVMainViewController;
    routes::setMainNav(new XXNavigationController(tabs));
    Window::current().setStatusBarHidden(false);
    Window::current().setRootPage(routes::mainNav());

    startGetAPRequest(new NetworkChanges(tabs));
    LocalNotifications::start();
    // The system's questions about location and notifications wait for the department window to close.
    if (!asksForDepartment)
        shell::application().layoutNotificationAndLocation();
}
