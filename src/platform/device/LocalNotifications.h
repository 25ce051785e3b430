#pragma once

#include "platform/core/NotificationCenter.h"

#include <QDateTime>
#include <QJsonObject>

struct LocalNotification {
    /// A wall-clock time: 08:00 stays 08:00 in another time zone. One in the past fires at once.
    QDateTime fireDate;
    bool repeatsDaily = false;
    QString alertBody;
    QString alertAction = "显示";
    bool hasSound = true; ///< when it is delivered in the background
    QJsonObject userInfo;
};

/// Reminders that are stored in the profile and fire once each. Nothing fires while the application is
/// closed or the machine asleep; what fell due meanwhile is delivered once, at the next start or wake.
namespace LocalNotifications {

/// Begins to deliver. To be called once per run, when Received and Opened have their observers.
void start();

/// Those that are still to come, earliest first.
QList<LocalNotification> scheduled();
/// Replaces them. What has fallen due already is delivered all the same.
void setScheduled(const QList<LocalNotification>& notifications);
/// One without a valid date is ignored.
void schedule(const LocalNotification& notification);

/// Both carry the userInfo. One fell due while the application was active; or the user opened one that
/// was shown in the background.
inline constexpr Notification<QJsonObject> Received{"localNotificationReceived"};
inline constexpr Notification<QJsonObject> Opened{"localNotificationOpened"};

} // namespace LocalNotifications
