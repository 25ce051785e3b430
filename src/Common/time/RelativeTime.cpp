#include "Common/time/RelativeTime.h"

#include "Common/time/Calendar.h"
#include "Common/time/DateFormat.h"
#include "platform/core/Clock.h"

namespace {

constexpr qint64 Minute = 60;
constexpr qint64 Hour = 60 * Minute;
constexpr qint64 Day = 24 * Hour;

qint64 secondsSince(const QDateTime& date)
{
    return Clock::now().toSecsSinceEpoch() - date.toSecsSinceEpoch();
}

bool isThisYear(const QDateTime& date)
{
    return date.date().year() == Clock::today().year();
}

/// The seconds in the largest unit that they fill, up to the given one.
QString ago(qint64 seconds, qint64 largestUnit)
{
    constexpr std::pair<qint64, const char*> Units[] = {{365 * Day, "年前"}, {30 * Day, "月前"},
                                                        {7 * Day, "周前"},   {Day, "天前"},
                                                        {Hour, "小时前"},    {Minute, "分钟前"}};
    for (const auto& [unit, words] : Units)
        if (unit <= largestUnit && seconds >= unit)
            return QString::number(seconds / unit) + words;
    return QString::number(std::max<qint64>(seconds, 0)) + "秒前";
}

/// Names any day but today.
QString dayName(const QDateTime& date, const QString& datePattern)
{
    const qint64 days = daysAgoAgainstMidnight(date);
    if (days == 1)
        return "昨天";
    return days > 1 && days < 7 ? weekString(date) : stringFromDate(date, datePattern);
}

} // namespace

QString RelativeTime::timestamp(const QDateTime& date)
{
    const qint64 days = daysAgoAgainstMidnight(date);
    if (days <= 0) {
        const qint64 seconds = secondsSince(date);
        if (seconds < Minute)
            return "刚刚";
        return seconds < Hour ? ago(seconds, Minute) : QString("%1 小时前").arg(seconds / Hour);
    }
    if (days <= 2)
        return stringFromDate(date, days == 1 ? "昨天 HH:mm" : "前天 HH:mm");
    return stringFromDate(date, isThisYear(date) ? "MM月dd日 HH:mm" : "yyyy年MM月dd日 HH:mm");
}

QString RelativeTime::timestamp2(const QDateTime& date)
{
    const qint64 seconds = secondsSince(date);
    return seconds <= 0 ? "刚刚" : ago(seconds, Day);
}

QString RelativeTime::timestamp3(const QDateTime& date)
{
    const QString time = stringFromDate(date, "HH:mm");
    return daysAgoAgainstMidnight(date) == 0 ? time : dayName(date, "yyyy年MM月dd日") + " " + time;
}

QString RelativeTime::timestamp4(const QDateTime& date)
{
    return daysAgoAgainstMidnight(date) == 0 ? stringFromDate(date, "HH:mm") : dayName(date, "MM/dd/yyyy");
}

QString RelativeTime::timestamps(const QString& text)
{
    const QDateTime date = dateFromString(text);
    return date.isValid() ? ago(secondsSince(date), 365 * Day) : QString();
}

QString RelativeTime::formatShowDateTime(const QDateTime& date)
{
    if (!date.isValid())
        return {};
    const qint64 seconds = secondsSince(date);
    if (seconds <= Hour)
        return ago(std::max(seconds, Minute), Minute);

    const qint64 days = daysAgoAgainstMidnight(date);
    if (days == 0)
        return stringFromDate(date, "HH:mm");
    if (days == 1)
        return "昨天";
    return stringFromDate(date, seconds <= 2 * Day || isThisYear(date) ? "MM月dd日" : "yyyy年MM月dd日");
}

QString RelativeTime::communityTimeConvert(const QString& text)
{
    return formatShowDateTime(dateFromString(text));
}

QString RelativeTime::stringDaysAgo(const QDateTime& date, bool againstMidnight)
{
    const qint64 days = againstMidnight ? daysAgoAgainstMidnight(date) : daysAgo(date);
    if (days == 0)
        return "Today";
    return days == 1 ? "Yesterday" : QString("%1 days ago").arg(days);
}

QString RelativeTime::stringForDisplayFromDate(const QDateTime& date, bool prefixed)
{
    if (date > Clock::today().startOfDay())
        return stringFromDate(date, prefixed ? "'at' h:mm a" : "h:mm a");

    const QString prefix = prefixed ? "'on' " : "";
    if (date > Clock::now().addDays(-7))
        return stringFromDate(date, prefix + "EEEE");
    return stringFromDate(date, prefix + (isThisYear(date) ? "MMM d" : "MMM d, yyyy"));
}

QString PublicConfig::calculateTime(const QString& time, const QString& currentTime)
{
    const QDateTime written = dateFromString(time);
    const QDateTime now = dateFromString(currentTime);
    if (!written.isValid() || !now.isValid())
        return "未知";

    const QDateTime then = written.addSecs(written.offsetFromUtc());
    const qint64 seconds = then.secsTo(now);
    const qint64 days = then.daysTo(now);
    if (seconds < 0 || days == 0)
        return seconds < Minute ? "刚刚" : ago(seconds, Hour);
    if (days == 1)
        return "昨天";
    constexpr int DaysWithoutYear = 3600;
    return stringFromDate(then, days < DaysWithoutYear ? "MM月dd日" : "yyyy年");
}
