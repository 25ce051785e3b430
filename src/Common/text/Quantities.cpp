#include "Common/text/Quantities.h"

#include "Common/shell/Network.h"

#include <cstdio>
#include <limits>

namespace {

constexpr double Kilo = 1024;
constexpr int Minute = 60;
constexpr int Hour = 3600;

/// Rounds halves to even, where QString::number would round them up.
QString fixed(double value, int decimals)
{
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, value);
    return QString::fromLatin1(digits).replace(',', '.');
}

} // namespace

QString ZVDataFormateTool::sizeFormat(double kilobytes)
{
    if (kilobytes < Kilo)
        return fixed(kilobytes, 0) + "K";
    if (kilobytes < Kilo * Kilo)
        return fixed(kilobytes / Kilo, 1) + "M";
    return fixed(kilobytes / (Kilo * Kilo), 2) + "G";
}

QString ZVDataFormateTool::timeFormat(double seconds)
{
    if (seconds < 1)
        return "小于1秒";
    if (seconds < Minute)
        return fixed(seconds, 0) + "秒";
    if (seconds < Hour)
        return fixed(seconds / Minute, 0) + "分钟";
    return fixed(seconds / Hour, 1) + "小时";
}

QString ZVDataFormateTool::countFormat(quint64 count)
{
    constexpr double Wan = 1e4;
    constexpr double Yi = 1e8;
    if (count < Wan)
        return QString::number(count);
    return count < Yi ? fixed(count / Wan, 0) + "万" : fixed(count / Yi, 0) + "亿";
}

QString ZVDataFormateTool::speedFormat(double kilobytesPerSecond)
{
    return kilobytesPerSecond < Kilo ? fixed(kilobytesPerSecond, 0) + "K/S"
                                     : fixed(kilobytesPerSecond / Kilo, 2) + "M/S";
}

QString distanceStrFromDistance(double metres, const QString& tip)
{
    return tip + (metres <= 1000 ? fixed(metres, 0) + "m" : fixed(metres / 1000, 1) + "km");
}

QString convertSecond2HourMinuteSecond(qint64 milliseconds)
{
    const qint64 seconds = std::max<qint64>(milliseconds, 0) / 1000;
    const QString clock = QString::asprintf("%02lld:%02lld", seconds % Hour / Minute, seconds % Minute);
    return seconds < Hour ? clock : QString::asprintf("%02lld:", seconds / Hour) + clock;
}

QString PublicMethod::timeConversionBySecond(qint64 seconds)
{
    const auto amount = [](qint64 count, const char* unit) { return QString::number(count) + unit; };
    if (seconds < Minute)
        return amount(std::max<qint64>(seconds, 1), "秒");
    if (seconds < Hour)
        return seconds % Minute == 0 ? amount(seconds / Minute, "分钟")
                                     : amount(seconds / Minute, "分") + amount(seconds % Minute, "秒");
    const qint64 minutes = seconds % Hour / Minute;
    return amount(seconds / Hour, "小时") + (minutes > 0 ? amount(minutes, "分") : QString());
}

QString PublicMethod::timeConversion(double kilobytes, bool isMervalon)
{
    const double kilobytesPerSecond = isMervalon ? 2048 : 400;
    return timeConversionBySecond(qint64(kilobytes / kilobytesPerSecond));
}

QString PublicMethod::timeConversion(double kilobytes)
{
    return timeConversion(kilobytes, shell::network().status() == NetworkState::HospitalWifi);
}

PublicMethod::MinutesAndSeconds PublicMethod::timeConversion2(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 1);
    return {seconds / Minute, seconds % Minute};
}

QString yuanText(qint64 cents)
{
    // The magnitude of the smallest amount has no signed type.
    const quint64 whole = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    return QString("%1%2.%3").arg(cents < 0 ? "-" : "").arg(whole / 100).arg(whole % 100, 2, 10, QChar('0'));
}

QString priceText(std::optional<qint64> cents)
{
    return cents ? yuanText(*cents) : QString(NoFigure);
}

QString pointsText(std::optional<qint64> points)
{
    return points ? QString::number(*points) : QString(NoFigure);
}

qint64 timesQuantity(qint64 unit, qint64 quantity)
{
    qint64 product = 0;
    if (__builtin_mul_overflow(unit, quantity, &product))
        return (unit < 0) == (quantity < 0) ? std::numeric_limits<qint64>::max()
                                            : std::numeric_limits<qint64>::min();
    return product;
}
