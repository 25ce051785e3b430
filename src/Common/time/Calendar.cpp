#include "Common/time/Calendar.h"

#include "platform/core/Clock.h"

int weekday(const QDateTime& date)
{
    return date.date().dayOfWeek() % 7 + 1;
}

QDateTime dateAfterDay(const QDateTime& date, qint64 days)
{
    return date.addDays(days);
}

QDateTime dateAfterMonth(const QDateTime& date, int months)
{
    return date.addMonths(months);
}

QDateTime dateWithDayInterval(qint64 days, const QDateTime& since)
{
    return since.addSecs(days * 86400);
}

QDateTime midnightDateFromDate(const QDateTime& date)
{
    return date.date().startOfDay();
}

QDateTime noondayFromDate(const QDateTime& date)
{
    return {date.date(), QTime(12, 0)};
}

QDateTime beginningOfWeek(const QDateTime& date)
{
    return midnightDateFromDate(date.addDays(1 - weekday(date)));
}

QDateTime endOfWeek(const QDateTime& date)
{
    return date.addDays(7 - weekday(date));
}

qint64 daysAgo(const QDateTime& date)
{
    const qint64 days = daysAgoAgainstMidnight(date);
    const QTime now = Clock::now().time();
    if (days > 0 && now < date.time())
        return days - 1;
    if (days < 0 && now > date.time())
        return days + 1;
    return days;
}

qint64 daysAgoAgainstMidnight(const QDateTime& date)
{
    return date.date().daysTo(Clock::today());
}
