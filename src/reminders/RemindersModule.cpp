#include "reminders/RemindersModule.h"

#include "reminders/notifications/ReminderAlerts.h"
#include "reminders/notifications/UQLocalNotificationManager.h"

void registerRemindersModule()
{
    shared<UQLocalNotificationManager>();
    shared<ReminderAlerts>();
}
