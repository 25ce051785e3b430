#include "models/MomentsHotCirModel.h"

#include "Common/json/Readers.h"

MomentsHotCirModel MomentsHotCirModel::from(const QJsonValue& json)
{
    return {
        .typeId = UQstringForKey(json, "id"),
        .circle = UQstringForKey(json, "circle"),
        .imgUrl = UQstringForKey(json, "img_url"),
    };
}
