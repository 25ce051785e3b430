#include "guide/MedicalGuideRecords.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

MedicalGuideHomeHeaderModel MedicalGuideHomeHeaderModel::from(const QJsonValue& json)
{
    return {.station_logo = UQstringForKey(json, "station_logo"),
            .station_address = UQstringForKey(json, "station_address"),
            .station_id = UQstringForKey(json, "station_id"),
            .station_level = UQstringForKey(json, "station_level"),
            .station_phone = UQstringForKey(json, "station_phone"),
            .station_name = UQstringForKey(json, "station_name")};
}

MedicalGuideHomeCategoryModel MedicalGuideHomeCategoryModel::from(const QJsonValue& json)
{
    return {.category_imgurl = UQstringForKey(json, "category_imgurl"),
            .category_name = UQstringForKey(json, "category_name"),
            .category_id = UQstringForKey(json, "category_id"),
            .category_type = boolForKey(json, "category_type"),
            .h5_url = UQstringForKey(json, "h5_url")};
}

MedicalGuideHomeGroupModel MedicalGuideHomeGroupModel::from(const QJsonValue& json)
{
    return {.group_name = UQstringForKey(json, "group_name"),
            .group_id = UQstringForKey(json, "group_id"),
            .categoryList = recordsFrom<MedicalGuideHomeCategoryModel>(json["categoryList"])};
}

MedicalGuideHome MedicalGuideHome::from(const QJsonValue& json)
{
    return {.header = MedicalGuideHomeHeaderModel::from(json),
            .groups = recordsFrom<MedicalGuideHomeGroupModel>(json["groupList"])};
}
