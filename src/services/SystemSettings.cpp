#include "services/SystemSettings.h"

#include "platform/device/Outside.h"
#include "platform/device/SystemNotifications.h"

bool PublicConfig::remoteNotificationHasOpen()
{
    return Device::notificationsAllowed();
}

void PublicConfig::openRemoteNotification()
{
    Device::openNotificationSettings();
}

void PublicConfig::systemIsIOS8JumpSetOrNotIOS8JumpHomePage(const Action& instead)
{
    if (!Device::openWifiSettings())
        instead();
}
