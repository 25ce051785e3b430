#pragma once

#include "platform/core/NotificationCenter.h"

#include <QHostAddress>

#include <optional>

namespace Device {

/// Ethernet counts as Wi-Fi.
enum class NetworkKind { None, Cellular2G, Cellular3G, Cellular4G, Wifi };

struct Network {
    NetworkKind kind = NetworkKind::None;
    QString wifiName; ///< empty off Wi-Fi, and on a cable
    QString bssid;    ///< the access point's address, as "a0:1b:2c:3c:4d:5e"; empty when wifiName is

    bool isReachable() const { return kind != NetworkKind::None; }
    bool isWifi() const { return kind == NetworkKind::Wifi; }
    bool isCellular() const { return isReachable() && !isWifi(); }
    bool operator==(const Network&) const = default;
};

/// The network that the device is on. Changes are watched from the first call on.
Network network();
inline constexpr Notification<> NetworkChanged{"deviceNetworkChanged"};

/// The device's own IPv4 and IPv6 addresses on that network.
QList<QHostAddress> ipAddresses();

/// The mobile network code of the SIM's carrier, such as "00"; empty without a SIM.
QString carrierNetworkCode();

/// From "wifi", "4g", "3g", "2g" or "none".
std::optional<NetworkKind> networkKindNamed(const QString& name);
/// Moves a simulated device to another network. Without a name, Wi-Fi is the one it started on.
void simulateNetwork(NetworkKind kind, const QString& wifiName = {});

} // namespace Device
