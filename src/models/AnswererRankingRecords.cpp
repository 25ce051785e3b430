#include "models/AnswererRankingRecords.h"

#include "Common/json/Readers.h"

UQQARankingModel UQQARankingModel::from(const QJsonValue& json)
{
    return {
        .sort = numberUQstringForKey(json, "sort").toInt(),
        .user_id = UQstringForKey(json, "user_id"),
        .nick_name = UQstringForKey(json, "nick_name"),
        .user_img_url = UQstringForKey(json, "user_img_url"),
        .yes_count = UQstringForKey(json, "yes_count"),
        .caina_count = UQstringForKey(json, "caina_count"),
    };
}
