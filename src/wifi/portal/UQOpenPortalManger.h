#pragma once

#include <QString>

/// The client of the hospital Wi-Fi's portal. Every failure is silent.
namespace UQOpenPortalManger {

/// Asks each of the hospital's gateways to open the network for this phone.
void reequest();
/// Reports the phone's address, with the application's version and the location.
void update(const QString& ip);

// Empty off Wi-Fi.
QString currentWifiSSID();
QString currentBSSID();

} // namespace UQOpenPortalManger
