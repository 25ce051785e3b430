#pragma once

#include <QJsonValue>
#include <QString>

/// A post that the user is invited to follow.
struct UQFollowCirclesModel {
    QString circle;
    QString content;
    QString create_time;
    QString img_url; ///< the author's picture
    QString nick_name;
    QString tieziId;
    QString user_id;

    static UQFollowCirclesModel from(const QJsonValue& json);
};
