#include "points/level/LevelRecords.h"

#include "Common/json/Readers.h"

UQHealthLevelRightsModel UQHealthLevelRightsModel::from(const QJsonValue& json)
{
    return {
        .imageUrlStr = UQstringForKey(json, "imageUrlStr"),
        .condition = UQstringForKey(json, "condition"),
        .reward = UQstringForKey(json, "reward"),
    };
}
