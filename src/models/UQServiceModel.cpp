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

namespace {

/// The entries of one group, each of which names the hospital that offers it.
QList<UQServiceModel> entriesOf(const QJsonValue& json, const QString& key)
{
    auto entries = recordsFrom<UQServiceModel>(json[key]);
    for (UQServiceModel& entry : entries) {
        entry.map_id = longForKey(json, "map_id");
        entry.station_id = UQstringForKey(json, "station_id");
        entry.circle_id = UQstringForKey(json, "circle_id");
    }
    return entries;
}

} // namespace

HospitalServices HospitalServices::from(const QJsonValue& json)
{
    return {
        .title = UQstringForKey(json, "title"),
        .siteAddress = UQstringForKey(json, "web_site_url"),
        .level = UQstringForKey(json, "level"),
        .greenService = entriesOf(json, "greenService"),
        .netService = entriesOf(json, "netService"),
    };
}
