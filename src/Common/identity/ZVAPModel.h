#pragma once

#include <QJsonValue>
#include <QString>

/// The serial that stands for "not on a hospital's access point".
inline const QString NoAccessPointSerial = QStringLiteral("000000000000");

/// Twelve characters, the first a digit from 3 to 9.
bool isPartnerHospitalSerial(const QString& serial);

/// The hospital access point that the phone is attached to. The shared one is ZVCommonTool::getAPModel().
struct ZVAPModel {
    /// Returns every field to its default.
    void initWithDefalut() { *this = {}; }
    /// Replaces the texts and keeps the flags. A missing or empty serial is the twelve zeros.
    void setValueWithDic(const QJsonValue& dic);

    QString area_code;
    QString city_code;
    QString biz_code = "0000"; ///< never empty
    QString station_name;
    QString ap_sn = NoAccessPointSerial;
    QString province_code;
    QString station_id;
    /// The last answer named a real access point.
    bool apIsSpeed = false;
    /// The pay-per-day speed service is open here.
    bool isSpeedBillOpen = false;
};

/// A separate record; the shared one is not touched.
ZVAPModel ZVAPJsonToAPModel(const QJsonValue& dic);
