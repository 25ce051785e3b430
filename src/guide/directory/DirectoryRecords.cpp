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

namespace {

QList<FilterRow> filterRowsFrom(const QJsonValue& list, const QString& idKey, const QString& nameKey)
{
    QList<FilterRow> rows;
    for (const QJsonValue item : list.toArray())
        rows.append({UQstringForKey(item, idKey), UQstringForKey(item, nameKey)});
    return rows;
}

} // namespace

QList<FilterRow> departmentRowsFrom(const QJsonValue& list)
{
    return filterRowsFrom(list, "dept_id", "dept_name");
}

QList<FilterRow> hospitalRowsFrom(const QJsonValue& list)
{
    return filterRowsFrom(list, "station_id", "hospital_name");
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
