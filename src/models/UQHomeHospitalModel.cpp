#include "models/UQHomeHospitalModel.h"

#include "Common/json/Readers.h"

UQHomeHospitalModel UQHomeHospitalModel::from(const QJsonValue& json)
{
    return {
        .name = UQstringForKey(json, "station_name"),
        .url = UQstringForKey(json, "weiguanwang_url"),
        .imageUrl = UQstringForKey(json, "img_url"),
        .idString = UQstringForKey(json, "station_id"),
    };
}
