#include "home/cards/CardRecords.h"

#include "Common/json/Readers.h"

UQHomeHealthServiceModel UQHomeHealthServiceModel::from(const QJsonValue& json)
{
    return {
        .Id = numberUQstringForKey(json, "Id"),
        .title = UQstringForKey(json, "title"),
        .img_url = UQstringForKey(json, "img_url"),
        .location = UQstringForKey(json, "location"),
        .h5_url = UQstringForKey(json, "h5_url"),
        .content = UQstringForKey(json, "content"),
    };
}

UQEnterModel UQEnterModel::from(const QJsonValue& json)
{
    return {
        .Id = UQstringForKey(json, "id"),
        .img_url = UQstringForKey(json, "img_url"),
        .enter_name = UQstringForKey(json, "enter_name"),
        .info_url = UQstringForKey(json, "info_url"),
    };
}
