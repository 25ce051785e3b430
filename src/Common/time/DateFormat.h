#pragma once

#include <QDateTime>

// Patterns are Unicode date patterns ("yyyy-MM-dd HH:mm", "EEEE"), in Chinese and in the local time zone.

inline constexpr char DefaultDateFormat[] = "yyyy-MM-dd";
/// How the servers write a moment.
inline constexpr char DefaultDateTimeFormat[] = "yyyy-MM-dd HH:mm:ss";

/// Empty for an invalid date. The empty pattern stands for DefaultDateFormat.
QString stringFromDate(const QDateTime& date, const QString& pattern = DefaultDateFormat);
/// Invalid unless the whole text fits the pattern and names a real date.
QDateTime dateFromString(const QString& text, const QString& pattern = DefaultDateTimeFormat);

enum class DateStyle { None, Short, Medium, Long, Full };
QString stringWithDateStyle(const QDateTime& date, DateStyle dateStyle, DateStyle timeStyle);

/// "星期一".
QString weekString(const QDateTime& date);

// The parts of the present moment, with leading zeros.
QString thisYear();
QString thisMonth();
QString theDateToday();
QString thisHour();
QString thisMinute();

namespace PublicConfig {

inline QDateTime convertDateFromString(const QString& text, const QString& format)
{
    return dateFromString(text, format);
}

inline QString convertStirngFromDate(const QDateTime& date, const QString& format)
{
    return stringFromDate(date, format);
}

} // namespace PublicConfig
