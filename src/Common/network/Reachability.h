#pragma once

#include "Common/shell/NetworkState.h"

#include <QJsonObject>
#include <QString>

/// What the device itself knows of its network. Whether that is a hospital's Wi-Fi takes a server call:
/// see api/NetworkStateCheck.h.
namespace Reachability {

bool isNetworkReachable();
bool isNetworkReachableViaWiFi();
bool isNetworkReachableViaWWAN();
/// Any Wi-Fi counts as OtherWifi.
NetworkState currentNetWorkStateUnIncludeInHospital();

/// Empty off Wi-Fi.
QString currentWifiSSID();
/// {"SSID", "BSSID"}; empty off Wi-Fi.
QJsonObject fetchSSIDInfo();
/// The last three bytes of the access point's address, as three decimal digits each; empty off Wi-Fi.
QString getMacAddress();
QString getMacAddressString();

/// Reads hexadecimal; any other character counts as 0.
int getDataFromString(const QString& hex);
/// The last three characters of `len` zeros followed by the number.
QString getStringFromNum(int number, int len);

} // namespace Reachability
