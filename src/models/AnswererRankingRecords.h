#pragma once

#include <QJsonValue>
#include <QString>

/// An answerer of the questions' ranking.
struct UQQARankingModel {
    int sort = 0; ///< the place, as the server gives it
    QString user_id;
    QString nick_name;
    QString user_img_url;
    QString yes_count;   ///< likes received
    QString caina_count; ///< answers adopted

    static UQQARankingModel from(const QJsonValue& json);
};
