#include "wifi/bar/UQWifiStateNewView.h"

#include "Common/Notifications.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/shell/Application.h"
#include "Common/shell/Home.h"
#include "Common/shell/MyCenter.h"
#include "Common/shell/Network.h"
#include "Common/time/OncePerDay.h"
#include "platform/core/UserDefaults.h"
#include "platform/pages/Window.h"
#include "services/PageJumps.h"
#include "wifi/bar/UQOtherNetView.h"
#include "wifi/bar/UQWifiNetDriftingView.h"

namespace {

constexpr auto IntroducedKey = "hasShowuqWifiPrompt";
constexpr auto PromptDayKey = "showuqWifiPrompt";
constexpr qreal SwipeDistance = 30;

bool isLoggingIn()
{
    return shell::myCenter().login_type() == LoginType::LoggingIn;
}

} // namespace

UQWifiStateNewView::UQWifiStateNewView(const Frame& frame) : View(frame)
{
    View::setVisible(false);
    auto* bgView = add<View>(bounds());
    bgView->setAccessibleName("收起网络面板");
    bgView->setOnTap({this, [] { shell::home().rightBtnClick(); }});
    Notifications::AppNetChanged.observe({this, [this](NetworkState state) {
                                              if (shell::application().authorizeComplete())
                                                  updateBystyle(state);
                                          }});
}

void UQWifiStateNewView::refereStatus()
{
    updateBystyle(shell::network().status());
}

void UQWifiStateNewView::updateBystyle(NetworkState state)
{
    if (state == NetworkState::HospitalWifi)
        doHeWifiStatus();
    else if (state != NetworkState::Unknown)
        showOtherNetwork();
}

void UQWifiStateNewView::showOtherNetwork()
{
    if (wifiNetDriftingView)
        wifiNetDriftingView->hide();
    if (!otherNetView)
        otherNetView = add<UQOtherNetView>({0, 0, Screen::Width, 0});
    otherNetView->updateStatus();
    otherNetView->show();
}

void UQWifiStateNewView::doHeWifiStatus()
{
    if (ZVCommonTool::getAPModel().apIsSpeed)
        introduceSpeedUp();
    if (otherNetView)
        otherNetView->hide();
    if (!wifiNetDriftingView)
        wifiNetDriftingView = add<UQWifiNetDriftingView>({0, 0, Screen::Width, 0});
    wifiNetDriftingView->show();
    if (!isLoggingIn())
        wifiNetDriftingView->getUserSpeedStatus();
}

/// The first visit to a hospital's Wi-Fi is left in peace; later ones bring the offer for in-patients.
void UQWifiStateNewView::introduceSpeedUp()
{
    const bool isAtHome = PublicConfig::cureentIsHomeVC();
    if (!UserDefaults::flag(IntroducedKey)) {
        if (isAtHome)
            Clock::after(0ms, {this, [] { UserDefaults::set(IntroducedKey, true); }});
        return;
    }
    if (!isLoggingIn())
        shell::network().showzyPrompt();
    if (isAtHome)
        Notifications::ShowNavBar.post();
}

void UQWifiStateNewView::setTodayIsShowPrompt()
{
    OncePerDay::setTodayIsShowPrompt(PromptDayKey);
}

bool UQWifiStateNewView::todayGetDataShowPrompt()
{
    return OncePerDay::todayGetDataShowPrompt(PromptDayKey);
}

void UQWifiStateNewView::setVisible(bool visible)
{
    View::setVisible(visible);
    if (visible)
        Window::current().setStatusBarStyle(StatusBarStyle::Dark);
    else
        Notifications::WifiStateHideState.post();
}

bool UQWifiStateNewView::wantsDrag(const Drag& drag) const
{
    return !drag.isHorizontal() && drag.translation().y() < 0;
}

void UQWifiStateNewView::dragEnded(const Drag& drag)
{
    if (drag.translation().y() < -SwipeDistance)
        shell::home().rightBtnClick();
}
