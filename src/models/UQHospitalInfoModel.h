#pragma once

#include <QJsonValue>
#include <QString>

/// The hospital whose Wi-Fi the phone was last on.
struct UQHospitalInfoModel {
    QString hospital_name;
    /// Its own page; empty when it has none.
    QString h5_url;

    static UQHospitalInfoModel from(const QJsonValue& json);
};
