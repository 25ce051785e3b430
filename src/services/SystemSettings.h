#pragma once

#include "platform/core/Callback.h"

namespace PublicConfig {

/// Whether the user allows notifications.
bool remoteNotificationHasOpen();
/// Opens the system's settings, where they can be allowed.
void openRemoteNotification();

/// Opens the system's Wi-Fi settings, or runs `instead` on a device that has none.
void systemIsIOS8JumpSetOrNotIOS8JumpHomePage(const Action& instead);

} // namespace PublicConfig
