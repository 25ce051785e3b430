#pragma once

#include "models/UQServiceModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

/// One function of the home page's grid.
struct UQHomeModuleModel {
    qint64 id = 0;
    QString name;
    QString imgUrl;
    QString native_id; ///< empty: h5_url is opened
    QString version;
    QString h5_url;
    int function_list_style = 0; ///< 1: opens the common tools of its category
    bool hasRedPoint = false;

    static UQHomeModuleModel from(const QJsonValue& json);
    /// The form that from() reads, for the cached module list.
    QJsonObject toJson() const;
    /// The entry through which the module is opened.
    UQServiceModel serviceEntry() const;
};

/// A titled section of the more-functions page.
struct UQAllModuleModel {
    QString title;
    QList<UQHomeModuleModel> data;

    static UQAllModuleModel from(const QJsonValue& json);
};
