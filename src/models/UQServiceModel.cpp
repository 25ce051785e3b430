#include "models/UQServiceModel.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

UQServiceModel UQServiceModel::from(const QJsonValue& json)
{
    UQServiceModel record{UQHomeCategoryModel::from(json)};
    record.isHospital = boolForKey(json, "is_hospital");
    record.content = UQstringForKey(json, "title_sub");
    record.H5Url = UQstringForKey(json, "h5_url");
    record.NativeId = UQstringForKey(json, "native_id");
    record.click_url = UQstringForKey(json, "click_url");
    record.station_id = UQstringForKey(json, "station_id");
    record.click_id = UQstringForKey(json, "click_id");
    return record;
}

UQHomeFindHealthModel UQHomeFindHealthModel::from(const QJsonValue& json)
{
    return {
        .name = UQstringForKey(json, "name"),
        .items = recordsFrom<UQServiceModel>(json["list"]),
    };
}
