#include "booking/extras/UQAccompanyModel.h"

#include "Common/json/Readers.h"

UQAccompanyModel UQAccompanyModel::from(const QJsonValue& json)
{
    return {
        .hospitalName = UQstringForKey(json, "hospital_name"),
        .type = UQstringForKey(json, "type"),
        .time = UQstringForKey(json, "time"),
        .name = UQstringForKey(json, "name"),
        .money = UQstringForKey(json, "money"),
        .isFinish = boolForKey(json, "is_finish"),
        .isComment = boolForKey(json, "is_comment"),
    };
}
