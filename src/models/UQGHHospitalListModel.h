#pragma once

#include <QJsonValue>
#include <QString>

/// A hospital that takes bookings.
struct UQGHHospitalListModel {
    QString name;
    QString logo;
    QString level;
    QString h5_url;
    int native_id = 0; ///< 0: opens h5_url, 1: opens its departments, otherwise nothing
    QString station_id;
    QString is_current;
    QString click_url; ///< requested on a tap, for statistics

    static UQGHHospitalListModel from(const QJsonValue& json);
};
