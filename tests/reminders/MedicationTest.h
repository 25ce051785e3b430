#pragma once

#include "Common/shell/Reminders.h"
#include "platform/device/LocalNotifications.h"
#include "support/app/AppTest.h"

/// The application with a user logged in, on Monday at 10:00.
class MedicationTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        logIn();
    }

    /// Stores a daily plan on the server, as another phone would.
    void givePlan(const QString& drug, const QString& times)
    {
        sandbox.call("hos/medicationremind/saveRemindPlan.json",
                     {{"token", sandbox.addAccount()["token"].toString()},
                      {"drugname", drug},
                      {"frequencyid", "1"},
                      {"timing", times},
                      {"enddate", ""},
                      {"hasring", "1"},
                      {"hasshake", "0"}});
    }

    void setClock(const QDateTime& time)
    {
        send({{"event", "clock"}, {"time", time.toString(Qt::ISODate)}});
        advance(1s);
    }

    /// "MM-dd HH:mm" of each notification of a type, earliest first.
    static QStringList scheduled(const QString& type = ReminderType::Medication)
    {
        QStringList times;
        for (const LocalNotification& each : LocalNotifications::scheduled())
            if (each.userInfo["type"].toString() == type)
                times << each.fireDate.toString("MM-dd HH:mm");
        return times;
    }
};
