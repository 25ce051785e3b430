#pragma once

#include <QJsonValue>
#include <QString>

/// What yesterday's steps have earned.
struct PedometerModel {
    enum Receive { Received = 1, ReadyToReceive = 2, NotEarned = 3 };

    QString amount; ///< in health money
    QString endTime;
    int receive = 0;
    QString prizeId;

    static PedometerModel from(const QJsonValue& json);
    bool canBeClaimed() const { return receive == ReadyToReceive; }
};
