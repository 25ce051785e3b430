#include "models/UQMyMessageModel.h"

#include "Common/json/Readers.h"

UQMyMessageModel UQMyMessageModel::from(const QJsonValue& json)
{
    return {
        .Id = numberUQstringForKey(json, "id"),
        .img_url = UQstringForKey(json, "img_url"),
        .title = UQstringForKey(json, "title"),
        .count = intForKey(json, "count"),
        .content = UQstringForKey(json, "content"),
        .lasttime = UQstringForKey(json, "lasttime"),
        .h5_url = UQstringForKey(json, "h5_url"),
    };
}

UQNewReadModel UQNewReadModel::from(const QJsonValue& json)
{
    return {.type = intForKey(json, "type"), .IsRead = boolForKey(json, "new_read")};
}
