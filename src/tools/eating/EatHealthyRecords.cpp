#include "tools/eating/EatHealthyRecords.h"

#include "Common/json/Readers.h"

UQEatHealthyModel UQEatHealthyModel::from(const QJsonValue& json)
{
    return {.Id = UQstringForKey(json, "id"),
            .name = UQstringForKey(json, "name"),
            .img_url = UQstringForKey(json, "img_url")};
}

UQEatHealthyItemModel UQEatHealthyItemModel::from(const QJsonValue& json)
{
    return {.Id = UQstringForKey(json, "id"),
            .title = UQstringForKey(json, "title"),
            .content = UQstringForKey(json, "content"),
            .img_url = UQstringForKey(json, "img_url"),
            .h5_url = UQstringForKey(json, "h5_url")};
}
