#include "models/GuideHospitalRecords.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

namespace {

HospitalRelation relationOf(int code)
{
    return code == 1   ? HospitalRelation::Inside
           : code == 2 ? HospitalRelation::RecentlyVisited
                       : HospitalRelation::None;
}

} // namespace

MedicalGuideHospitalCommModel MedicalGuideHospitalCommModel::from(const QJsonValue& json)
{
    return {.station_name = UQstringForKey(json, "station_name"),
            .city_name = UQstringForKey(json, "city_name"),
            .hos_type = relationOf(intForKey(json, "hos_type")),
            .station_id = UQstringForKey(json, "station_id"),
            .station_level = UQstringForKey(json, "station_level")};
}

MedicalGuideHospitalModel MedicalGuideHospitalModel::from(const QJsonValue& json)
{
    return {.info = MedicalGuideHospitalCommModel::from(json["info"]),
            .commlist = recordsFrom<MedicalGuideHospitalCommModel>(json["commlist"]),
            .vlist = recordsFrom<MedicalGuideHospitalCommModel>(json["vlist"])};
}
