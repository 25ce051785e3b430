#include "models/UQAppNurseInfoModel.h"

#include "Common/json/Readers.h"

UQAppNurseInfoModel UQAppNurseInfoModel::from(const QJsonValue& json)
{
    return {
        .h5_url = UQstringForKey(json, "h5_url"),
        .imglist = json["imglist"].toArray(),
    };
}
