#pragma once

#include "Common/shell/Provider.h"

#include <QJsonObject>

namespace shell {

/// The local notifications of medication, examination, plan and fetal-movement reminders.
class Reminders {
public:
    virtual ~Reminders() = default;

    /// Clears what an earlier installation left scheduled; acts on the first launch only.
    virtual void cancelAllNotificationWhenFirstDidLaunching() {}
    virtual void cancelAllNotificationWhenLogout() {}
    /// Fetches the user's reminders and schedules them afresh.
    virtual void scheduleLocalNotificationWhenLogin() {}
    /// Opens the page of a notification that the user has tapped.
    virtual void handleLocalNotificationWithUserInfo(const QJsonObject& /*userInfo*/) {}
};

inline Reminders& reminders()
{
    return provider<Reminders>();
}

} // namespace shell
