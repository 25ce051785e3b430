#include "models/UQHuzhuTopModel.h"

#include "Common/json/Readers.h"

UQHuzhuTopModel UQHuzhuTopModel::from(const QJsonValue& json)
{
    const QJsonValue counts = json["data"];
    if (!boolForKey(json, "display") || !counts.isObject())
        return {};
    return {
        .display = true,
        .h5_url = UQstringForKey(json, "h5_url"),
        .dashang = UQstringForKey(counts, "dashang"),
        .dianzan = UQstringForKey(counts, "dianzan"),
        .huida = UQstringForKey(counts, "huida"),
        .beicaina = UQstringForKey(counts, "beicaina"),
        .beidianzan = UQstringForKey(counts, "beidianzan"),
    };
}
