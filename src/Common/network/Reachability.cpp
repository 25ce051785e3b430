#include "Common/network/Reachability.h"

#include "platform/device/Network.h"

bool Reachability::isNetworkReachable()
{
    return Device::network().isReachable();
}

bool Reachability::isNetworkReachableViaWiFi()
{
    return Device::network().isWifi();
}

bool Reachability::isNetworkReachableViaWWAN()
{
    return Device::network().isCellular();
}

NetworkState Reachability::currentNetWorkStateUnIncludeInHospital()
{
    switch (Device::network().kind) {
    case Device::NetworkKind::Cellular2G:
        return NetworkState::Cellular2G;
    case Device::NetworkKind::Cellular3G:
        return NetworkState::Cellular3G;
    case Device::NetworkKind::Cellular4G:
        return NetworkState::Cellular4G;
    case Device::NetworkKind::Wifi:
        return NetworkState::OtherWifi;
    case Device::NetworkKind::None:
        break;
    }
    return NetworkState::None;
}

QString Reachability::currentWifiSSID()
{
    return Device::network().wifiName;
}

QJsonObject Reachability::fetchSSIDInfo()
{
    const Device::Network network = Device::network();
    if (network.wifiName.isEmpty())
        return {};
    return {{"SSID", network.wifiName}, {"BSSID", network.bssid}};
}

QString Reachability::getMacAddress()
{
    const QString bssid = Device::network().bssid;
    const QStringList bytes = bssid.split(':');
    if (bssid.size() <= 8 || bytes.size() < 3)
        return {};
    QString digits;
    for (const QString& byte : bytes.last(3))
        digits += getStringFromNum(getDataFromString(byte), 3);
    return digits;
}

QString Reachability::getMacAddressString()
{
    return getMacAddress();
}

int Reachability::getDataFromString(const QString& hex)
{
    unsigned number = 0;
    for (const QChar digit : hex)
        number = number * 16 + QString(digit).toUInt(nullptr, 16);
    return int(number);
}

QString Reachability::getStringFromNum(int number, int len)
{
    return (QString(len, '0') + QString::number(number)).right(3);
}
