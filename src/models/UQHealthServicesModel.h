#pragma once

#include <QJsonValue>
#include <QString>

/// One service of the health-services directory.
struct UQHealthServicesModel {
    QString Id;
    QString title;
    QString content;
    QString img_url;
    QString h5_url;
    qint64 watch_num = 0;
    qint64 like_num = 0;
    QString typeName;
    bool is_like = false;

    static UQHealthServicesModel from(const QJsonValue& json);
};
