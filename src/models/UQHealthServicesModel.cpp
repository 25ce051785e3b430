#include "models/UQHealthServicesModel.h"

#include "Common/json/Readers.h"

UQHealthServicesModel UQHealthServicesModel::from(const QJsonValue& json)
{
    return {.Id = numberUQstringForKey(json, "id"),
            .title = UQstringForKey(json, "title"),
            .content = UQstringForKey(json, "content"),
            .img_url = UQstringForKey(json, "img_url"),
            .h5_url = UQstringForKey(json, "h5_url"),
            .watch_num = longForKey(json, "watch_num"),
            .like_num = longForKey(json, "like_num"),
            .typeName = UQstringForKey(json, "typename"),
            .is_like = boolForKey(json, "is_like")};
}
