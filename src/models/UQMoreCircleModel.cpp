#include "models/UQMoreCircleModel.h"

#include "Common/json/Readers.h"

UQManagerInfo UQManagerInfo::from(const QJsonValue& json)
{
    return {
        .descp = UQstringForKey(json, "descp"),
        .isManager = intForKey(json, "isManager"),
        .nickName = UQstringForKey(json, "nick_name"),
        .status = intForKey(json, "status"),
        .userId = UQstringForKey(json, "userId"),
        .userImgUrl = UQstringForKey(json, "user_img_url"),
    };
}

UQCircleTypeModel UQCircleTypeModel::from(const QJsonValue& json)
{
    return {
        .typeId = longForKey(json, "id"),
        .typeName = UQstringForKey(json, "typeName"),
        .circle = UQstringForKey(json, "circle"),
        .imageUrlStr = UQstringForKey(json, "img_url"),
    };
}

UQMoreCircleModel UQMoreCircleModel::from(const QJsonValue& json)
{
    return {
        .imageUrlStr = UQstringForKey(json, "img_url"),
        .circleName = UQstringForKey(json, "circle"),
        .circleId = longForKey(json, "id"),
        .content = UQstringForKey(json, "descp"),
        .isJoin = boolForKey(json, "status"),
        .number = longForKey(json, "tz_count"),
        .friendCount = longForKey(json, "qy_count"),
        .tieZiCount = longForKey(json, "tz_count"),
        .type = intForKey(json, "type"),
        .tzCount = longForKey(json, "tz_count"),
        .qyCount = longForKey(json, "qy_count"),
        .status = boolForKey(json, "status"),
        .isred = boolForKey(json, "isred"),
        .isAdmin = boolForKey(json, "isadmin"),
    };
}
