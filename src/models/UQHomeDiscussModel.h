#pragma once

#include <QJsonValue>
#include <QString>

/// A topic of the home page's discussion list.
struct UQHomeDiscussModel {
    qint64 Id = 0;
    QString title;
    QString img_url;

    static UQHomeDiscussModel from(const QJsonValue& json);
};
