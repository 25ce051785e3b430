#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

enum class HospitalRelation { None, Inside, RecentlyVisited };

/// A hospital that has a guide.
struct MedicalGuideHospitalCommModel {
    QString station_name;
    QString city_name;
    HospitalRelation hos_type = HospitalRelation::None;
    QString station_id;
    QString station_level;

    static MedicalGuideHospitalCommModel from(const QJsonValue& json);
};

/// The guide hospitals of a city.
struct MedicalGuideHospitalModel {
    /// The one that the user is in, or was in lately; its id is empty when there is none.
    MedicalGuideHospitalCommModel info;
    QList<MedicalGuideHospitalCommModel> commlist;
    /// Those whose guides the user has viewed.
    QList<MedicalGuideHospitalCommModel> vlist;

    static MedicalGuideHospitalModel from(const QJsonValue& json);
};
