#include "ui/factory/Dates.h"

#include "Common/json/Readers.h"
#include "platform/core/Clock.h"

namespace ComponentsFactory {
namespace {

int yearOf(const QString& text)
{
    return intOf(text.left(4));
}

int monthOf(const QString& text)
{
    return intOf(text.mid(4, 2));
}

int weekdayOf(QDate date)
{
    return date.dayOfWeek() % 7 + 1;
}

} // namespace

QDate GetNSDateFromYear(int year, int month, int day, int intervalDays)
{
    return QDate(year, 1, 1).addMonths(month - 1).addDays(qint64(day) - 1 + intervalDays);
}

QDate GetNSDateFromYearIntervalMonth(int year, int month, int intervalMonths)
{
    return GetNSDateFromYear(year, month, 1).addMonths(intervalMonths);
}

QDate GetMonthNSDateFromYear(int year, int month)
{
    return GetNSDateFromYear(year, month + 1, 1, -1);
}

int GetWeekDayFromYear(int year, int month, int day)
{
    return weekdayOf(GetNSDateFromYear(year, month, day));
}

QDate getNSDateFromString(const QString& day)
{
    return GetNSDateFromYear(yearOf(day), monthOf(day), intOf(day.mid(6, 2)));
}

QDate getNSDateFromStringTime(const QString& day, int intervalDays)
{
    return getNSDateFromString(day).addDays(intervalDays);
}

QDate getNSDateFromStringTimeIntervalMonth(const QString& day, int intervalMonths)
{
    return GetNSDateFromYearIntervalMonth(yearOf(day), monthOf(day), intervalMonths);
}

int GetWeekDayFromString(const QString& day)
{
    return weekdayOf(getNSDateFromString(day));
}

QString GetStringFromNSDate(QDate date)
{
    return date.toString(u"yyyyMMdd");
}

YearAndMonth GetYearAndMonthFromNSDate(QDate date)
{
    return {date.toString(u"yyyy"), date.toString(u"MM")};
}

QString GetStringFromNSDate(const QDateTime& moment)
{
    return GetStringFromNSDate(moment.toUTC().date());
}

YearAndMonth GetYearAndMonthFromNSDate(const QDateTime& moment)
{
    return GetYearAndMonthFromNSDate(moment.toUTC().date());
}

QString getStringFormat(const QString& day)
{
    return day.size() < 8 ? QString() : getStringFormat2(day) + '-' + day.mid(6, 2);
}

QString getStringFormatReverse(const QString& text)
{
    return text.size() < 10 ? QString() : text.left(4) + text.mid(5, 2) + text.mid(8, 2);
}

QString getStringFormat2(const QString& month)
{
    return month.size() < 6 ? QString() : month.left(4) + '-' + month.mid(4, 2);
}

QString getLastDate(const QString& day)
{
    return day.mid(4, 2) + '.' + day.mid(6, 2);
}

QString getMonthChartDate(const QString& month)
{
    return month.mid(4, 2) + '/' + month.mid(2, 2);
}

QString getDateStringWithString(const QString& time)
{
    if (time.size() < 14)
        return time;
    return getStringFormat(time) + ' ' + time.mid(8, 2) + ':' + time.mid(10, 2) + ':' + time.mid(12, 2);
}

QString getNextChartDateStr(const QString& date, const QString& cycle, bool forward)
{
    const QString code = cycle.toUpper();
    const int direction = forward ? 1 : -1;
    if (code == "M")
        return getNSDateFromStringTimeIntervalMonth(date, direction).toString(u"yyyyMM");
    const qint64 days = code == "D" ? 1 : code == "W" ? 7 : intOf(code);
    return GetStringFromNSDate(getNSDateFromString(date).addDays(direction * days));
}

QString getDisplayStringFromDate(const QDateTime& date)
{
    constexpr qint64 JustNowMilliseconds = 600'000;
    if (!date.isValid())
        return {};
    if (date.msecsTo(Clock::now()) < JustNowMilliseconds)
        return "刚刚";
    const QDate day = date.toLocalTime().date();
    const QStringList recentDays{"今天 ", "昨天 ", "前天 "};
    return recentDays.value(day.daysTo(Clock::today())) + day.toString(Qt::ISODate);
}

} // namespace ComponentsFactory
