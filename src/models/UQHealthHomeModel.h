#pragma once

#include <QJsonValue>
#include <QString>

/// A health news article.
struct UQHealthHomeModel {
    QString zxid;
    QString title;
    QString img_url;
    QString tags;
    QString h5_url;
    QString create_time;
    QString resource; ///< the name of its source
    QString descriptionValue;
    qint64 click_count = 0;
    qint64 yes_count = 0;
    qint64 comment_count = 0;

    static UQHealthHomeModel from(const QJsonValue& json);
};
