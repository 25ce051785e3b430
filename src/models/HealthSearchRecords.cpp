#include "models/HealthSearchRecords.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

UQHealthSearchCommonModel UQHealthSearchCommonModel::from(const QJsonValue& json)
{
    return {.Id = UQstringForKey(json, "id"), .title = UQstringForKey(json, "title")};
}

UQSearchKeyModel UQSearchKeyModel::from(const QJsonValue& json)
{
    return {.Id = numberUQstringForKey(json, "id"), .key = UQstringForKey(json, "product_name")};
}

HealthSearchFindings HealthSearchFindings::from(const QJsonValue& json)
{
    return {.hospitals = recordsFrom<UQHOspitalInfoNewModel>(json["yy_list"]),
            .entries = recordsFrom<UQHealthSearchCommonModel>(json["zz_list"]),
            .articles = recordsFrom<UQHealthHomeModel>(json["wz_list"])};
}
