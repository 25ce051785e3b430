#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QStringList>

/// One hour of counting.
struct UQFetalMovementModel {
    int count = 0;
    QDateTime startTime;
    QDateTime endTime;

    static UQFetalMovementModel from(const QJsonValue& json);
    bool isNormal() const { return count > 2; }
};

/// The three daily reminders to count: morning, noon and evening.
struct UQFMRemindModel {
    static constexpr int remindCount = 3;

    int Id = 0;
    QStringList times{"09:00", "12:00", "21:00"};
    QString status = "000"; ///< "1" for each slot that is switched on

    static UQFMRemindModel from(const QJsonValue& json);
    static QString titleAtIndex(int index);

    QString timeAtIndex(int index) const { return times.value(index); }
    void modifyTime(const QString& time, int index);
    bool statusAtIndex(int index) const;
    void modifyStatus(bool isOn, int index);
};
