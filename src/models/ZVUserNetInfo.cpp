#include "models/ZVUserNetInfo.h"

#include "Common/json/Readers.h"

namespace {

constexpr qint64 HoursPerDay = 24;
constexpr qint64 HoursPerMonth = 31 * HoursPerDay;
constexpr qint64 HoursPerYear = 365 * HoursPerDay;

} // namespace

ZVUserNetInfo ZVUserNetInfo::from(const QJsonValue& json)
{
    return {
        .start_time = UQstringForKey(json, "start_time"),
        .end_time = UQstringForKey(json, "end_time"),
        .remain_time = std::max<qint64>(0, longForKey(json, "remain_time")),
        .is_speed = boolForKey(json, "is_speed"),
        .rx = doubleForKey(json, "rx"),
        .tx = doubleForKey(json, "tx"),
        .next_speed_level = intForKey(json, "next_speed_level"),
        .next_up_speed = intForKey(json, "next_up_speed"),
        .now_up_speed = intForKey(json, "now_up_speed"),
    };
}

QString ZVUserNetInfo::getShowString() const
{
    const qint64 days = hours() / HoursPerDay;
    if (days > 365)
        return QString("剩余%1年%2天").arg(QString::number(days / 365), stringDate(days % 365));
    if (remain_time < 60)
        return {};
    const QString text = QString("剩余%1天%2小时").arg(stringDate(days), stringDate(hours() % HoursPerDay));
    return days > 100 ? text : text + stringDate(remain_time / 60 % 60) + "分";
}

QString ZVUserNetInfo::stringDate(qint64 number)
{
    return QString::number(number).rightJustified(2, '0');
}

QString ZVUserNetInfo::getDisplayTime(qint64 periodHours, qint64 quantity)
{
    const std::pair<qint64, const char*> units[] = {
        {HoursPerYear, "年"}, {HoursPerMonth, "月"}, {HoursPerDay, "天"}, {1, "小时"}};
    qint64 left = periodHours * quantity;
    QString text;
    for (const auto& [length, name] : units) {
        if (left >= length)
            text += QString::number(left / length) + name;
        left %= length;
    }
    return text;
}

qint64 ZVUserNetInfo::getLongValue(const QString& text)
{
    return longOf(text);
}

QString speedCountdownText(qint64 seconds)
{
    const qint64 hours = seconds / 3600;
    QString text = "剩余";
    if (hours >= HoursPerDay)
        text += QString("%1天").arg(hours / HoursPerDay);
    if (hours > 0)
        text += QString("%1小时").arg(hours % HoursPerDay);
    return text + QString("%1分%2秒").arg(seconds / 60 % 60).arg(seconds % 60);
}
