#pragma once

#include <QJsonValue>
#include <QString>

/// The online state: whether the hospital's network lets this phone out, and on what terms.
struct UQNetMangerModel {
    /// What stands between the phone and the Internet.
    enum class Obstacle { None, RealNameLogin, FollowAccount, Offline, Other };

    QString down_speed;
    QString up_speed;
    QString ext; ///< the public account to follow
    QString free_time;
    QString remain_free_time;
    QString open_time;
    QString time_range;
    QString phone;
    QString type; ///< why access is not open
    bool is_open = false;
    bool is_speed = false;
    bool is_vip = false;
    bool is_white = false;

    static UQNetMangerModel from(const QJsonValue& json);
    /// Stands in for the server's record when the Internet does not answer.
    static UQNetMangerModel offlineMarker();

    Obstacle obstacle() const;
    bool operator==(const UQNetMangerModel&) const = default;
};
