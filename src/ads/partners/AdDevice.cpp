#include "ads/partners/AdDevice.h"

#include "Common/identity/ZVCommonTool.h"
#include "Common/network/CommonUtil.h"
#include "Common/text/TextTools.h"
#include "platform/core/Runtime.h"
#include "platform/device/Identity.h"
#include "platform/device/Network.h"

AdDevice::Carrier AdDevice::carrierOf(const QString& networkCode)
{
    if (QStringList{"00", "02", "07"}.contains(networkCode))
        return Carrier::Mobile;
    if (QStringList{"01", "06"}.contains(networkCode))
        return Carrier::Unicom;
    if (QStringList{"03", "05"}.contains(networkCode))
        return Carrier::Telecom;
    return networkCode.isEmpty() ? Carrier::NoSim : Carrier::Other;
}

AdDevice::Carrier AdDevice::carrier()
{
    return carrierOf(Device::carrierNetworkCode());
}

QString AdDevice::carrierCode(Carrier carrier)
{
    return QStringList{"unknown", "46000", "46001", "46003"}[carrierNumber(carrier)];
}

int AdDevice::carrierNumber(Carrier carrier, int otherwise)
{
    return carrier == Carrier::NoSim || carrier == Carrier::Other ? otherwise : int(carrier);
}

QString AdDevice::connection(const ConnectionWords& words)
{
    switch (Device::network().kind) {
    case Device::NetworkKind::Wifi:
        return words.wifi;
    case Device::NetworkKind::Cellular2G:
        return words.cellular2G;
    case Device::NetworkKind::Cellular3G:
        return words.cellular3G;
    case Device::NetworkKind::Cellular4G:
        return words.cellular4G;
    default:
        return words.none;
    }
}

QString AdDevice::mac()
{
    const QString stored = ZVCommonTool::getMac();
    return stored.size() > 6 ? stored : "02:00:00:00:00:00";
}

QString AdDevice::appName()
{
    return localizedString("CFBundleDisplayName").value_or(QString());
}

int AdDevice::density()
{
    return qRound(Device::screenScale());
}

void AdDevice::withAddress(const std::function<void(const QString&)>& then)
{
    const auto found = [then](const QString& address) {
        then(address.isEmpty() ? CommonUtil::getIPAddress(true) : address);
    };
    CommonUtil::getInternetIpSuccess({appLifetime(), found});
}
