#include "models/UQHomeServicePlateModel.h"

#include "Common/json/Readers.h"

UQHomeServicePlateModel UQHomeServicePlateModel::from(const QJsonValue& json)
{
    return {
        .name = UQstringForKey(json, "name"),
        .type = longForKey(json, "type"),
        .img_url = UQstringForKey(json, "img_url"),
    };
}
