#pragma once

#include <QDateTime>

/// Dates as the charts write them: a day string is "20260316", a month string "202603" and a time string
/// "20260316100000". A day or a month out of range carries over into the next.
namespace ComponentsFactory {

struct YearAndMonth {
    QString year;
    QString month;
};

QDate GetNSDateFromYear(int year, int month, int day, int intervalDays = 0);
/// The first day of a month that lies some months later.
QDate GetNSDateFromYearIntervalMonth(int year, int month, int intervalMonths);
/// The last day of the month.
QDate GetMonthNSDateFromYear(int year, int month);
/// 1 for Sunday to 7 for Saturday.
int GetWeekDayFromYear(int year, int month, int day);

QDate getNSDateFromString(const QString& day);
QDate getNSDateFromStringTime(const QString& day, int intervalDays);
QDate getNSDateFromStringTimeIntervalMonth(const QString& day, int intervalMonths);
int GetWeekDayFromString(const QString& day);

QString GetStringFromNSDate(QDate date);
YearAndMonth GetYearAndMonthFromNSDate(QDate date);
// The same for the day that a moment falls on in GMT.
QString GetStringFromNSDate(const QDateTime& moment);
YearAndMonth GetYearAndMonthFromNSDate(const QDateTime& moment);

/// "2026-03-16" of a day string, and back; empty when the text is too short.
QString getStringFormat(const QString& day);
QString getStringFormatReverse(const QString& text);
/// "2026-03" of a month string; empty when it is too short.
QString getStringFormat2(const QString& month);
/// "03.16".
QString getLastDate(const QString& day);
/// "03/26".
QString getMonthChartDate(const QString& month);
/// "2026-03-16 10:00:00" of a time string; a shorter text is left as it is.
QString getDateStringWithString(const QString& time);

/// One step on or back: "D" a day, "W" a week, "M" a month (a month string), or a number of days.
QString getNextChartDateStr(const QString& date, const QString& cycle, bool forward);
/// "刚刚", "今天 2026-03-16", "昨天 2026-03-15", "前天 2026-03-14" or the bare date.
QString getDisplayStringFromDate(const QDateTime& date);

} // namespace ComponentsFactory
