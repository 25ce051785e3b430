#include "app/network/NetworkChanges.h"

#include "Common/shell/Home.h"
#include "Common/shell/Network.h"
#include "api/AccessPointCalls.h"
#include "api/NetworkStateCheck.h"
#include "home/page/HomeWifiHint.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Hud.h"
#include "platform/device/Network.h"
#include "services/WifiAlerts.h"

namespace {

/// A new connection needs a moment before it carries requests.
constexpr Duration SettlingTime = 3s;
constexpr Duration HudLifetime = 2s;
constexpr qreal LowHudCenter = Screen::Height - Screen::TabBarHeight - 30;
constexpr auto Caution = "请注意！";

QString generationOf(NetworkState state)
{
    return state == NetworkState::Cellular2G ? "2G" : state == NetworkState::Cellular3G ? "3G" : "4G";
}

QString costWarning(NetworkState state)
{
    return QString("您当前连接网络为%1,将消耗流量，").arg(generationOf(state));
}

QString lostWifiDetail(NetworkState state)
{
    return QString(
               "您与“Quorin免费无线”网络失去联系了，已接入%1网络，继续下载将耗费您的流量，您可以去WIFI设置中重新连接或继续下载")
        .arg(generationOf(state));
}

} // namespace

NetworkChanges::NetworkChanges(View* host) : QObject(host), host(host)
{
    Device::NetworkChanged.observe(
        {this, [this] {
             Clock::after(SettlingTime, {this, &NetworkChanges::reachabilityChanged});
         }});
}

void NetworkChanges::reachabilityChanged()
{
    shared<WifiAlerts>().networkChanged();
    shared<HomeWifiHint>().renew();
    // The check answers before it stores the state, and the reaction needs the stored one.
    Reachability::currentNetWorkState({this, [this](NetworkState state) {
                                           Clock::after(0ms, {this, [this, state] { reactTo(state); }});
                                       }});
}

void NetworkChanges::reactTo(NetworkState state)
{
    if (state == NetworkState::None)
        return changeHud("当前网络错误，去设置下网络吧~", {}, Place::Low);

    if (isCellular(state))
        warnOfCellular(state);
    currentNetworkStatus = state;
    requestAPAndMac();
    if (state == NetworkState::HospitalWifi) {
        shell::network().startNetWorkRequest();
        shell::network().showzyPrompt();
    }
}

void NetworkChanges::warnOfCellular(NetworkState state)
{
    if (currentNetworkStatus == NetworkState::HospitalWifi)
        return showCellularAlert(state);
    changeHud(costWarning(state),
              currentNetworkStatus == NetworkState::OtherWifi ? Caution : lostWifiDetail(state),
              Place::Center);
}

void NetworkChanges::showCellularAlert(NetworkState state)
{
    if (hud)
        hud->dismiss();
    if (alertViewNomalWWAN)
        alertViewNomalWWAN->dismiss(false);
    alertViewNomalWWAN =
        showAlert(costWarning(state) + Caution, "您可以去手机设置－“WIFI”设置中重新连接“Quorin免费无线”网络",
                  {{"知道了"}});
    alertViewNomalWWAN->outlivePage();
}

void NetworkChanges::showNetworkTip()
{
    currentNetworkStatus = shell::network().status();
    if (isCellular(currentNetworkStatus))
        changeHud(costWarning(currentNetworkStatus), Caution, Place::Center);
}

void NetworkChanges::requestAPAndMac()
{
    const auto found = [] {
        shell::network().startNetWorkRequest();
        shell::home().requestData();
    };
    HTTPRequest::getAPInformationExtSuccess({this, found}, {});
}

void NetworkChanges::changeHud(const QString& text, const QString& detail, Place place)
{
    if (hud)
        hud->dismiss(false);
    const qreal center = place == Place::Center ? Screen::Height / 2 : LowHudCenter;
    hud = Hud::showIn(host, {.text = text, .detail = detail, .centerInWindow = center});
    hud->dismissAfter(HudLifetime);
}
