#include "models/UQMedalDetail.h"

#include "Common/json/Readers.h"

UQMedalDetail UQMedalDetail::from(const QJsonValue& json)
{
    return {
        .des = json["conditions"].toString(),
        .name = json["name"].toString(),
        .imgUrl = json["img_url"].toString(),
        .isFinished = boolForKey(json, "isFinished"),
    };
}
