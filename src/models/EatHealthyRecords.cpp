#include "models/EatHealthyRecords.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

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

UQEatHealthyColumnPage UQEatHealthyColumnPage::from(const QJsonValue& json)
{
    return {.columnName = UQstringForKey(json, "column_name"),
            .articles = recordsFrom<UQEatHealthyItemModel>(json["eatlist"])};
}
