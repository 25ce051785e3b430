#pragma once

#include <QString>

#include <optional>

/// Display texts of quantities.
namespace ZVDataFormateTool {

/// "1023K", "1.0M", "1.00G".
QString sizeFormat(double kilobytes);
/// "小于1秒", "30秒", "2分钟", "1.5小时".
QString timeFormat(double seconds);
/// "9999", "1万", "2亿".
QString countFormat(quint64 count);
/// "512K/S", "1.50M/S".
QString speedFormat(double kilobytesPerSecond);

} // namespace ZVDataFormateTool

/// "1000m" or "1.5km", after the tip.
QString distanceStrFromDistance(double metres, const QString& tip = {});

/// A playing time: "02:03" or "01:02:03".
QString convertSecond2HourMinuteSecond(qint64 milliseconds);

namespace PublicMethod {

/// "59秒", "1分1秒", "1小时1分"; never less than a second.
QString timeConversionBySecond(qint64 seconds);
/// How long a download takes on the hospital's Wi-Fi, or on any other network.
QString timeConversion(double kilobytes, bool isMervalon);
/// The same on the present network.
QString timeConversion(double kilobytes);

struct MinutesAndSeconds {
    qint64 minutes = 0;
    qint64 seconds = 0;

    bool operator==(const MinutesAndSeconds&) const = default;
};

/// Never less than a second.
MinutesAndSeconds timeConversion2(qint64 seconds);

} // namespace PublicMethod

/// Cents as yuan with two decimals: "12.50", "-0.05".
QString yuanText(qint64 cents);
/// What stands where a price, an amount or a count is unknown or absurd.
inline constexpr auto NoFigure = "--";
/// A price as yuanText() gives it, or NoFigure when there is none.
QString priceText(std::optional<qint64> cents);
/// A count of points in decimal, or NoFigure when there is none.
QString pointsText(std::optional<qint64> points);
/// A unit price or score times a quantity. An absurd unit from the server stays absurd, at the largest or the
/// smallest amount, rather than wrapping round to a small or negative sum.
qint64 timesQuantity(qint64 unit, qint64 quantity);
