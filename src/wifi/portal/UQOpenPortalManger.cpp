#include "wifi/portal/UQOpenPortalManger.h"

#include "Common/json/Readers.h"
#include "Common/location/UQLocationService.h"
#include "Common/network/CommonUtil.h"
#include "api/frame/Call.h"
#include "platform/device/Network.h"

using namespace api;

namespace {

Fields position()
{
    const auto location = UQLocationService::instanceService().location();
    if (!location)
        return {{"longitude", "0"}, {"latitude", "0"}};
    return {{"longitude", QString::number(location->longitude, 'f', 8)},
            {"latitude", QString::number(location->latitude, 'f', 8)}};
}

void openGateways(const QJsonValue& gateways)
{
    const QString ip = CommonUtil::getIPAddress(true);
    for (const QString& gateway : textsOf(gateways))
        get(Change, Base::Portal, "ajax_openAppNet.action", {{"basip", gateway}, {"ip", ip}})
            .query(position())
            .query({{"ssid", UQOpenPortalManger::currentWifiSSID()},
                    {"apmac", UQOpenPortalManger::currentBSSID()}})
            .raw({}, {});
}

} // namespace

void UQOpenPortalManger::reequest()
{
    get(Read, Base::Portal, "getBasIps.action").raw({appLifetime(), openGateways}, {});
}

void UQOpenPortalManger::update(const QString& ip)
{
    get(Change, Base::Portal, "ajax_uploadAppData.action", {{"ip", ip}, {"version", appVersion()}})
        .query(position())
        .raw({}, {});
}

QString UQOpenPortalManger::currentWifiSSID()
{
    return Device::network().wifiName;
}

QString UQOpenPortalManger::currentBSSID()
{
    return Device::network().bssid;
}
