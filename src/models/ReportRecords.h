#pragma once

#include <QJsonValue>
#include <QString>

/// One examination report.
struct ZVHealthMyreportModel {
    QString CheckTime;
    QString CheckID;
    QString CheckObject;
    bool Status = false; ///< the result is out

    static ZVHealthMyreportModel from(const QJsonValue& json);
};

/// One hospital bill.
struct ZVHospitalizedModel {
    QString Time;
    qint64 ConsumeFee = 0; ///< in cents
    QString BillId;

    static ZVHospitalizedModel from(const QJsonValue& json);
};
