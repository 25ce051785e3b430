#pragma once

#include "Common/http/RequestError.h"
#include "Common/shell/Provider.h"

#include <QDate>
#include <QJsonObject>

struct UQExamineRemindModel;
struct UQFMRemindModel;
struct UQMedicinalModel;

/// The values of `type` in a local notification's payload.
namespace ReminderType {

inline constexpr char Examine[] = "UILocalNotificationTypeExamine";
inline constexpr char RecoveredPlan[] = "UILocalNotificationTypeRecoveredPlan";
inline constexpr char Medication[] = "UILocalNotificationTypeMedicationRemind";
inline constexpr char FetalMovement[] = "UILocalNotificationTypeFetalMovement";
inline constexpr char MyCard[] = "UILocalNotificationTypeMyCard";
inline constexpr char Feedback[] = "1";
inline constexpr char Shop[] = "2";

} // namespace ReminderType

namespace shell {

/// The local notifications of medication, examination, plan and fetal-movement reminders.
class Reminders {
public:
    virtual ~Reminders() = default;

    /// Clears what an earlier installation left scheduled; acts on the first launch only.
    virtual void cancelAllNotificationWhenFirstDidLaunching() {}
    virtual void cancelAllNotificationWhenLogout() {}
    virtual void cancelAllNotificationForType(const QString& /*type*/) {}
    /// Schedules the reminder when it is switched on and lies in the future.
    virtual void scheduleLocalNotificationForExamineWithData(const UQExamineRemindModel&) {}
    /// The same for each, in place of all examination notifications.
    virtual void scheduleLocalNotificationForExamineWithDatas(const QList<UQExamineRemindModel>&) {}
    /// The daily reminder of the plan that starts on this day, in place of any other plan's.
    virtual void scheduleLocalNotificationForRecoveredPlanWithCreateDate(QDate /*start*/) {}
    /// One daily reminder for each slot that is switched on, in place of the earlier ones.
    virtual void scheduleLocalNotificationForFetalMovementWithData(const UQFMRemindModel&) {}
    /// Fetches the user's reminders and schedules them afresh.
    virtual void scheduleLocalNotificationWhenLogin() {}
    /// Fetches the user's medication reminders and schedules them afresh. Without a provider there are none
    /// to fetch, and it fails as a load does.
    virtual void getRemindList(Callback<const QList<UQMedicinalModel>&> /*success*/, OnError failure)
    {
        failure(RequestError::loadError());
    }
    /// Opens the page of a notification that the user has tapped.
    virtual void handleLocalNotificationWithUserInfo(const QJsonObject& /*userInfo*/) {}
};

inline Reminders& reminders()
{
    return provider<Reminders>();
}

} // namespace shell
