#include "models/FetalMovementRecords.h"

#include "Common/json/Readers.h"

UQFetalMovementModel UQFetalMovementModel::from(const QJsonValue& json)
{
    if (!json.isObject())
        return {};
    return {.count = intForKey(json, "count"),
            .startTime = QDateTime::fromSecsSinceEpoch(longForKey(json, "starttime")),
            .endTime = QDateTime::fromSecsSinceEpoch(longForKey(json, "endtime"))};
}

UQFMRemindModel UQFMRemindModel::from(const QJsonValue& json)
{
    // Whatever the server sends, every slot gets a time and a switch, so that every edit is kept.
    UQFMRemindModel settings{.Id = intForKey(json, "id")};
    if (const QStringList times = UQstringForKey(json, "remindTime").split(','); times.size() == remindCount)
        settings.times = times;
    if (const QJsonValue switches = json["isopen"]; switches.isString() || switches.isDouble())
        settings.status = textOf(switches).leftJustified(remindCount, '0');
    return settings;
}

QString UQFMRemindModel::titleAtIndex(int index)
{
    return index == 0 ? "早" : index == 1 ? "中" : "晚";
}

void UQFMRemindModel::modifyTime(const QString& time, int index)
{
    if (index >= 0 && index < times.size())
        times[index] = time;
}

bool UQFMRemindModel::statusAtIndex(int index) const
{
    return index >= 0 && boolOf(status.mid(index, 1));
}

void UQFMRemindModel::modifyStatus(bool isOn, int index)
{
    if (index >= 0 && index < status.size())
        status[index] = isOn ? '1' : '0';
}
