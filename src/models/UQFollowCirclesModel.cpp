#include "models/UQFollowCirclesModel.h"

#include "Common/json/Readers.h"

UQFollowCirclesModel UQFollowCirclesModel::from(const QJsonValue& json)
{
    return {
        .circle = UQstringForKey(json, "circle"),
        .content = UQstringForKey(json, "content"),
        .create_time = UQstringForKey(json, "create_time"),
        .img_url = UQstringForKey(json, "img_url"),
        .nick_name = UQstringForKey(json, "nick_name"),
        .tieziId = UQstringForKey(json, "tieziId"),
        .user_id = UQstringForKey(json, "user_id"),
    };
}
