#include "points/level/LevelRecords.h"

#include "Common/json/Readers.h"

UQAchievementMedalModel UQAchievementMedalModel::from(const QJsonValue& json)
{
    return {
        .img_url = UQstringForKey(json, "img_url"),
        .name = UQstringForKey(json, "name"),
        .isFinished = boolForKey(json, "isFinished"),
        .medalId = UQstringForKey(json, "id"),
    };
}

UQHealthLevelRightsModel UQHealthLevelRightsModel::from(const QJsonValue& json)
{
    return {
        .imageUrlStr = UQstringForKey(json, "imageUrlStr"),
        .condition = UQstringForKey(json, "condition"),
        .reward = UQstringForKey(json, "reward"),
    };
}
