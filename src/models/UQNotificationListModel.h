#pragma once

#include <QJsonValue>
#include <QString>

/// A notice of the operator's to the user, and where a tap on it leads.
struct UQNotificationListModel {
    /// Where a tap leads.
    enum class Target {
        HealthTasks = 1,
        Medal = 2,
        LevelRights = 3,
        Wallet = 4,
        WebPage = 5,
        PointsMall = 6,
        WelfareTab = 7,
        EarlyBird = 8,
        Pedometer = 9,
        CirclesTab = 10,
        Questions = 11,
    };

    QString task_id;
    QString gmt_creattime;
    QString content;
    QString title;
    int type = 0;
    QString h5Url;
    QString honorId;

    static UQNotificationListModel from(const QJsonValue& json);
};
