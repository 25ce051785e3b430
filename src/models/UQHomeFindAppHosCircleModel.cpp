#include "models/UQHomeFindAppHosCircleModel.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

UQFindAppHosCircleItem UQFindAppHosCircleItem::from(const QJsonValue& json)
{
    return {
        .Id = numberUQstringForKey(json, "id"),
        .descp = UQstringForKey(json, "descp"),
        .type = numberUQstringForKey(json, "type"),
    };
}

UQHomeFindAppHosCircleModel UQHomeFindAppHosCircleModel::from(const QJsonValue& json)
{
    if (!json["cinfo"].isObject())
        return {};
    return {
        .cinfo = UQMoreCircleModel::from(json["cinfo"]),
        .hlist = recordsFrom<UQServiceModel>(json["hlist"]),
        .toplist = recordsFrom<UQFindAppHosCircleItem>(json["toplist"]),
    };
}
