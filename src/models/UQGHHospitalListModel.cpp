#include "models/UQGHHospitalListModel.h"

#include "Common/json/Readers.h"

UQGHHospitalListModel UQGHHospitalListModel::from(const QJsonValue& json)
{
    return {
        .name = UQstringForKey(json, "name"),
        .logo = UQstringForKey(json, "logo"),
        .level = UQstringForKey(json, "level"),
        .h5_url = UQstringForKey(json, "h5_url"),
        .native_id = intForKey(json, "native_id"),
        .station_id = UQstringForKey(json, "station_id"),
        .is_current = UQstringForKey(json, "is_current"),
        .click_url = UQstringForKey(json, "click_url"),
    };
}
