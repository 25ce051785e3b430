#pragma once

#include "Common/shell/Reminders.h"
#include "models/MedicationRecords.h"
#include "platform/core/Clock.h"

/// Schedules, cancels and opens the application's local notifications. It keeps nothing itself: each
/// scheduled notification is known by the `type` in its payload.
class UQLocalNotificationManager : public shell::Provides<shell::Reminders> {
public:
    UQLocalNotificationManager();

    void cancelAllNotificationWhenFirstDidLaunching() override;
    void cancelAllNotificationWhenLogout() override;
    void cancelAllNotificationForType(const QString& type) override;

    void scheduleLocalNotificationForExamineWithData(const UQExamineRemindModel& reminder) override;
    void scheduleLocalNotificationForExamineWithDatas(const QList<UQExamineRemindModel>& reminders) override;
    void scheduleLocalNotificationForRecoveredPlanWithCreateDate(QDate start) override;
    void scheduleLocalNotificationForFetalMovementWithData(const UQFMRemindModel& settings) override;
    /// The next few doses of the plans, in place of all medication notifications.
    void scheduleLocalNotificationForMedicationRemindWithDatas(const QList<UQMedicinalModel>& plans);

    void scheduleLocalNotificationWhenLogin() override;
    void getRemindList(Callback<const QList<UQMedicinalModel>&> success, OnError failure) override;

    void handleLocalNotificationWithUserInfo(const QJsonObject& userInfo) override;

private:
    void scheduleLocalNotificationForRecoveredPlanWhenLogin();
    /// The kept doses begin where the clock stood when they were scheduled. Set back, it would skip the days
    /// between; set past the last of them, it would find none: either way they are scheduled anew.
    void clockChanged();

    /// Only the next few doses of each plan are scheduled, so a running application renews them each day.
    Timer renewal;
    /// What the clock showed when it was last read here, and the last dose that is scheduled.
    QDateTime latestSeen;
    QDateTime keptUntil;
    QObject life;
};
