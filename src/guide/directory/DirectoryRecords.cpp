#include "guide/directory/DirectoryRecords.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

#include <QJsonArray>

DoctorsPage DoctorsPage::from(const QJsonValue& json)
{
    return {.cityCode = UQstringForKey(json["city"], "city_code"),
            .cityName = UQstringForKey(json["city"], "city_name"),
            .hospitalName = UQstringForKey(json["hospital"], "hospital_name"),
            .stationId = UQstringForKey(json["hospital"], "station_id"),
            .doctors = recordsFrom<OfficeDoctorModel>(json["doctors"])};
}

QList<routes::WellReviewedHospitals::Hospital> wellReviewedHospitalsFrom(const QJsonValue& list)
{
    QList<routes::WellReviewedHospitals::Hospital> hospitals;
    for (const QJsonValue item : list.toArray())
        hospitals.append({.stationId = UQstringForKey(item, "id"),
                          .name = UQstringForKey(item, "hos_name"),
                          .deptName = UQstringForKey(item, "hos_dept")});
    return hospitals;
}
