#pragma once

#include "platform/core/Callback.h"

/// What the system shows for the application while it is in the background.
namespace Device {

/// Always true on a desktop, which filters notifications by itself.
bool notificationsAllowed();
void simulateNotificationPermission(bool allowed);
/// The system's settings page for the application. Only a simulated device has one.
void openNotificationSettings();

/// A click brings the application to the foreground and then runs `opened`.
void showNotification(const QString& text, const QString& actionTitle, Action opened);

int badgeNumber();
void setBadgeNumber(int number);

/// False when the application runs offscreen, where it must disturb nobody.
bool hasDesktop();

} // namespace Device
