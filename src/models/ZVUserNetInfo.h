#pragma once

#include <QJsonValue>
#include <QString>

/// The user's speed-up status.
struct ZVUserNetInfo {
    QString start_time;
    QString end_time;
    qint64 remain_time = 0; ///< seconds
    bool is_speed = false;
    double rx = 0;
    double tx = 0;
    int next_speed_level = 0; ///< the level at which the network gets faster again; 0 when there is none
    int next_up_speed = 0;    ///< Kb/s that this level adds
    int now_up_speed = 0;     ///< Kb/s that the user's level gives

    static ZVUserNetInfo from(const QJsonValue& json);

    qint64 hours() const { return remain_time / 3600; }
    /// The time left, to the minute at best; empty below one minute.
    QString getShowString() const;

    /// With at least two digits.
    static QString stringDate(qint64 number);
    /// A number of periods of so many hours, as "1天6小时".
    static QString getDisplayTime(qint64 periodHours, qint64 quantity);
    static qint64 getLongValue(const QString& text);
};

/// The time left, to the second.
QString speedCountdownText(qint64 seconds);
