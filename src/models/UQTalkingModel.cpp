#include "models/UQTalkingModel.h"

#include "Common/json/Readers.h"

UQTalkingModel UQTalkingModel::from(const QJsonValue& json)
{
    return {
        .talkingId = longForKey(json, "id"),
        .type = intForKey(json, "type"),
        .imageUrlStr = UQstringForKey(json, "img_url"),
        .talkingName = UQstringForKey(json, "topic"),
        .des = UQstringForKey(json, "content"),
        .readCount = longForKey(json, "visit_count"),
        .joinCount = longForKey(json, "join_count"),
        .shareUrl = UQstringForKey(json, "web_url"),
        .nickName = UQstringForKey(json, "nick_name"),
        .backgroundImageUrlStr = UQstringForKey(json, "img_url_back"),
        .tieziCount = longForKey(json, "tiezi_count"),
        .h5Url = UQstringForKey(json, "h5_url"),
    };
}
