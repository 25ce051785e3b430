#pragma once

#include <QJsonValue>
#include <QString>

/// A hospital that offers the speed-up service.
struct UQHomeHospitalModel {
    QString name;
    QString url; ///< the hospital's own site
    QString imageUrl;
    QString idString;

    static UQHomeHospitalModel from(const QJsonValue& json);
};
