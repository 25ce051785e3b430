#pragma once

#include <QJsonValue>
#include <QString>

/// A post that the home page shows among the hottest of the user's hospital circle.
struct HotPost {
    qint64 id = 0;
    QString descp; ///< the headline

    static HotPost from(const QJsonValue& json);
};
