#pragma once

#include <QJsonValue>
#include <QString>

/// One picture of the health-services card.
struct UQHomeHealthServiceModel {
    QString Id;
    QString title;
    QString img_url;
    QString location;
    QString h5_url;
    QString content;

    static UQHomeHealthServiceModel from(const QJsonValue& json);
};

/// An entry with an information page.
struct UQEnterModel {
    QString Id;
    QString img_url;
    QString enter_name;
    QString info_url;

    static UQEnterModel from(const QJsonValue& json);
};
