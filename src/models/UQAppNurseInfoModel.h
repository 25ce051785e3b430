#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

/// The page and pictures of the nurse service.
struct UQAppNurseInfoModel {
    QString h5_url;
    QJsonArray imglist;

    static UQAppNurseInfoModel from(const QJsonValue& json);
    bool showAppNurserInfo() const { return !imglist.isEmpty(); }
};
