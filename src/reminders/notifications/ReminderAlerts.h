#pragma once

#include "ui/alerts/UQAlertController.h"

#include <QJsonObject>

/// The alert of one reminder.
struct UQLocalNotificationAlertModel {
    QString title;
    QString message;
    QStringList buttons;
    UQAlertController::OnTap tapBlock;
};

/// Meets local notifications as they arrive. One that falls due while the application is active rings and
/// shows its alert, in place of any earlier reminder's; one that the user opens goes to the home page.
class ReminderAlerts : public QObject {
public:
    ReminderAlerts();

private:
    void pushLocal(const QJsonObject& userInfo);
    void didReceiveLocalMessageForActive(const QJsonObject& userInfo);
    /// The last of the buttons opens the reminder.
    void alert(const QJsonObject& userInfo, const QString& message, const QStringList& buttons);
    void showAlert(const UQLocalNotificationAlertModel& model);

    QPointer<Alert> alertController;
};
