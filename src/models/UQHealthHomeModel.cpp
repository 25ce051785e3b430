#include "models/UQHealthHomeModel.h"

#include "Common/json/Readers.h"

UQHealthHomeModel UQHealthHomeModel::from(const QJsonValue& json)
{
    return {
        .zxid = UQstringForKey(json, "id"),
        .title = UQstringForKey(json, "title"),
        .img_url = UQstringForKey(json, "img_url"),
        .tags = UQstringForKey(json, "tags"),
        .h5_url = UQstringForKey(json, "h5_url"),
        .create_time = UQstringForKey(json, "create_time"),
        .resource = UQstringForKey(json, "resource"),
        .descriptionValue = UQstringForKey(json, "description"),
        .click_count = longForKey(json, "click_count"),
        .yes_count = longForKey(json, "yes_count"),
        .comment_count = longForKey(json, "comment_count"),
    };
}
