#pragma once

#include <QDateTime>

// Day arithmetic on local dates. The plain parts of a date are QDate's and QTime's own.

/// 1 for Sunday to 7 for Saturday.
int weekday(const QDateTime& date);

/// Whole calendar days or months later, at the same time of day.
QDateTime dateAfterDay(const QDateTime& date, qint64 days);
QDateTime dateAfterMonth(const QDateTime& date, int months);
/// Days of exactly 86,400 seconds later.
QDateTime dateWithDayInterval(qint64 days, const QDateTime& since);

/// The beginning of the date's day.
QDateTime midnightDateFromDate(const QDateTime& date);
QDateTime noondayFromDate(const QDateTime& date);
/// The beginning of the week's Sunday.
QDateTime beginningOfWeek(const QDateTime& date);
/// The week's Saturday, at the same time of day.
QDateTime endOfWeek(const QDateTime& date);

/// The full days that have passed since the date.
qint64 daysAgo(const QDateTime& date);
/// 0 for any time today, 1 for any time yesterday.
qint64 daysAgoAgainstMidnight(const QDateTime& date);
