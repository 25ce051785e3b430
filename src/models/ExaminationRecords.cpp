#include "models/ExaminationRecords.h"

#include "Common/json/Readers.h"
#include "platform/core/Clock.h"

UQExamineTypeModel UQExamineTypeModel::from(const QJsonValue& json)
{
    return {
        .ID = intForKey(json, "id"),
        .name = json["name"].toString(),
        .selectedIcon = json["selIcon"].toString(),
        .normalIcon = json["unselIcon"].toString(),
    };
}

UQExamineProjectModel UQExamineProjectModel::from(const QJsonValue& json)
{
    if (!json.isObject())
        return {};
    return {
        .ID = intForKey(json, "id"),
        .name = json["name"].toString(),
        .spellCode = json["spellCode"].toString("#"),
        .userId = intForKey(json, "userId"),
        .typeId = intForKey(json, "typeId"),
        .deptId = intForKey(json, "deptId"),
        .projectDescription = json["description"].toString(),
        .h5url = json["h5url"].toString(),
    };
}

UQExamineRemindModel UQExamineRemindModel::from(const QJsonValue& json)
{
    if (!json.isObject())
        return {};
    return {
        .ID = intForKey(json, "id"),
        .projectId = intForKey(json, "proId"),
        .name = json["name"].toString(),
        .remindTime = QDateTime::fromSecsSinceEpoch(longForKey(json, "remindTime")),
        .isOpen = boolForKey(json, "isopen"),
    };
}

QString UQExamineRemindModel::remindTimeString() const
{
    if (!remindTime.isValid())
        return {};
    const QString time = remindTime.toString("HH:mm");
    switch (Clock::today().daysTo(remindTime.date())) {
    case -1:
        return "昨天 " + time;
    case 0:
        return "今天 " + time;
    case 1:
        return "明天 " + time;
    default:
        return remindTime.toString("yyyy/MM/dd HH:mm");
    }
}
