#include "app/network/NetworkStatus.h"

#include "Common/Notifications.h"
#include "Common/shell/Home.h"
#include "Common/shell/WifiManager.h"
#include "api/AccessPointCalls.h"
#include "api/NetworkStateCheck.h"
#include "app/network/SpeedUpOffers.h"
#include "app/start/StartUpRequests.h"
#include "platform/core/UserDefaults.h"
#include "ui/overlays/Messages.h"
#include "wifi/manager/UQNetMangerTool.h"

void NetworkStatus::setStatus(NetworkState status)
{
    Network::setStatus(status);
    if (!UserDefaults::flag("isJoinMervalonWifi"))
        UserDefaults::set("isJoinMervalonWifi", true);
    Clock::after(0ms, {this, [this, status] { announce(status); }});
}

void NetworkStatus::announce(NetworkState status)
{
    Notifications::AppNetChanged.post(status);
    Notifications::SetHospitalName.post();
    if (status != NetworkState::HospitalWifi)
        shell::home().reloadNetStatusPrompt();
    if (beComeFirst)
        shell::home().jumpAppRequestData();
}

void NetworkStatus::refreshWifiInfo()
{
    beComeFirst = true;
    const auto checked = [this] {
        beComeFirst = false;
        startGetOnlineRequest();
        StartUpRequests::startAddUserLogAndUploadDeviceInfoRequest();
    };
    Reachability::isMervalonWifiWithCompletionOnRegetwifi({this, checked});
}

void NetworkStatus::checkAgainIfFailed()
{
    if (checkingAgain || !HTTPRequest::accessPointLookUpFailed())
        return;
    checkingAgain = true;
    Reachability::isMervalonWifiWithCompletionOnRegetwifi({this, [this] {
                                                               checkingAgain = false;
                                                               startGetOnlineRequest();
                                                           }});
}

void NetworkStatus::startGetOnlineRequest()
{
    if (status() == NetworkState::HospitalWifi)
        return shell::wifiManager().startGetOnlineRequest();

    followAlert.hideAlertView();
    UQNetMangerTool::forgetOnlineState();
    shell::home().reloadNetStatusPrompt();
}

void NetworkStatus::loginFinish(bool failed)
{
    if (!failed)
        return;
    toast("自动登录失败");
    startGetOnlineRequest();
}

void NetworkStatus::showzyPrompt()
{
    SpeedUpOffers::showWhenDue();
}

void NetworkStatus::showPromptMb()
{
    toastInCenter({}, "恭喜您!您已连接“Quorin免费网络”，可免费上网，秒速下载！");
}
