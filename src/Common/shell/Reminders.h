#pragma once

#include "Common/http/RequestError.h"
#include "Common/shell/Provider.h"

#include <QJsonArray>
#include <QJsonObject>

struct UQExamineRemindModel;

namespace shell {

/// The local notifications of medication, examination, plan and fetal-movement reminders.
class Reminders {
public:
    virtual ~Reminders() = default;

    /// Clears what an earlier installation left scheduled; acts on the first launch only.
    virtual void cancelAllNotificationWhenFirstDidLaunching() {}
    virtual void cancelAllNotificationWhenLogout() {}
    /// Schedules the reminder when it is switched on and lies in the future.
    virtual void scheduleLocalNotificationForExamineWithData(const UQExamineRemindModel&) {}
    /// The same for each, in place of all examination notifications.
    virtual void scheduleLocalNotificationForExamineWithDatas(const QList<UQExamineRemindModel>&) {}
    /// Fetches the user's reminders and schedules them afresh.
    virtual void scheduleLocalNotificationWhenLogin() {}
    /// Fetches the user's medication reminders, as the server sends them, and schedules them afresh.
    virtual void getRemindList(Callback<const QJsonArray&> success, OnError /*failure*/) { success({}); }
    /// Opens the page of a notification that the user has tapped.
    virtual void handleLocalNotificationWithUserInfo(const QJsonObject& /*userInfo*/) {}
};

inline Reminders& reminders()
{
    return provider<Reminders>();
}

} // namespace shell
