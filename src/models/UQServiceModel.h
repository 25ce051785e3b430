#pragma once

#include "models/UQHomeCategoryModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

/// One tappable entry of a service grid or panel: a title, a picture and a target.
struct UQServiceModel : UQHomeCategoryModel {
    bool isHospital = false;
    QString content; ///< subtitle, or the name of the module that the entry stands for
    QString H5Url;
    std::optional<QString> NativeId; ///< empty: open H5Url; absent: open nothing
    QString click_url;
    QString station_id;
    qint64 map_id = 0;
    QString circle_id;
    QString click_id;
    QString level; ///< the user's level, on the speed-up entry
    int type = 0;  ///< 1: opens a page of common tools

    static UQServiceModel from(const QJsonValue& json);
};

/// A named group of service entries.
struct UQHomeFindHealthModel {
    QString name;
    QList<UQServiceModel> items;

    static UQHomeFindHealthModel from(const QJsonValue& json);
};

/// The services of the hospital whose Wi-Fi the phone is on, with the hospital's site.
struct HospitalServices {
    QString title;
    QString siteAddress;
    QString level; ///< the user's level
    QList<UQServiceModel> greenService;
    QList<UQServiceModel> netService;

    static HospitalServices from(const QJsonValue& json);
};
