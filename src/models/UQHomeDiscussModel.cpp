#include "models/UQHomeDiscussModel.h"

#include "Common/json/Readers.h"

UQHomeDiscussModel UQHomeDiscussModel::from(const QJsonValue& json)
{
    return {
        .Id = longForKey(json, "id"),
        .title = UQstringForKey(json, "title"),
        .img_url = UQstringForKey(json, "img_url"),
    };
}
