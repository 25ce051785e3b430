#pragma once

#include <QDateTime>

/// The ways in which lists say when something happened, seen from the present moment.
namespace RelativeTime {

/// "刚刚", "5分钟前", "3 小时前", "昨天 08:05", "前天 08:05", then the date with the time.
QString timestamp(const QDateTime& date);
/// "刚刚", "59秒前", "5分钟前", "3小时前", "12天前".
QString timestamp2(const QDateTime& date);
/// "08:05", "昨天 08:05", "星期五 08:05", "2026年03月06日 08:05".
QString timestamp3(const QDateTime& date);
/// "08:05", "昨天", "星期五", "03/06/2026".
QString timestamp4(const QDateTime& date);
/// From "0秒前" to "2年前", for a server's date text; empty when that is no date.
QString timestamps(const QString& text);

/// "5分钟前", "08:05", "昨天", "03月06日", "2025年03月06日"; empty for an invalid date.
QString formatShowDateTime(const QDateTime& date);
/// The same for a server's date text.
QString communityTimeConvert(const QString& text);

/// "Today", "Yesterday", "3 days ago".
QString stringDaysAgo(const QDateTime& date, bool againstMidnight = true);
/// The time, the weekday or the date; when prefixed, after "at" or "on".
QString stringForDisplayFromDate(const QDateTime& date, bool prefixed = false);

} // namespace RelativeTime

namespace PublicConfig {

/// "刚刚", "5分钟前", "3小时前", "昨天", "03月06日": a time written in GMT, seen from a local time.
QString calculateTime(const QString& time, const QString& currentTime);

} // namespace PublicConfig
