#include "models/UQNotificationListModel.h"

#include "Common/json/Readers.h"

UQNotificationListModel UQNotificationListModel::from(const QJsonValue& json)
{
    const QJsonValue honor = json["honor"];
    return {
        .task_id = numberUQstringForKey(json, "task_id"),
        .gmt_creattime = UQstringForKey(json, "gmt_creattime"),
        .content = UQstringForKey(json, "content"),
        .title = UQstringForKey(json, "title"),
        .type = numberUQstringForKey(json, "type").toInt(),
        .h5Url = json["h5Url"].isString() ? json["h5Url"].toString() : QString(),
        .honorId = honor["honorId"].isString() ? honor["honorId"].toString() : QString("0"),
    };
}
