#include "Common/time/DateFormat.h"

#include "platform/core/Clock.h"

#include <QRegularExpression>

#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>

#include <memory>

namespace {

icu::UnicodeString toIcu(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), int(text.size())};
}

std::unique_ptr<icu::DateFormat> formatterFor(const QString& pattern)
{
    UErrorCode status = U_ZERO_ERROR;
    auto formatter = std::make_unique<icu::SimpleDateFormat>(toIcu(pattern), icu::Locale::getChina(), status);
    return U_SUCCESS(status) ? std::move(formatter) : nullptr;
}

// Qt alone decides the local offset, here and in parsing, so that ICU cannot disagree with it about the zone.
QString format(const std::unique_ptr<icu::DateFormat>& formatter, const QDateTime& date)
{
    if (!formatter || !date.isValid())
        return {};
    formatter->adoptTimeZone(new icu::SimpleTimeZone(date.toLocalTime().offsetFromUtc() * 1000, "local"));
    icu::UnicodeString text;
    formatter->format(UDate(date.toMSecsSinceEpoch()), text);
    return QString::fromUtf16(text.getBuffer(), text.length());
}

bool namesZone(QString pattern)
{
    static const QRegularExpression literal("'[^']*'");
    static const QRegularExpression zoneField("[zZOvVxX]");
    return pattern.remove(literal).contains(zoneField);
}

icu::DateFormat::EStyle icuStyle(DateStyle style)
{
    using Icu = icu::DateFormat;
    constexpr Icu::EStyle Styles[] = {Icu::kNone, Icu::kShort, Icu::kMedium, Icu::kLong, Icu::kFull};
    return Styles[int(style)];
}

} // namespace

QString stringFromDate(const QDateTime& date, const QString& pattern)
{
    return format(formatterFor(pattern.isEmpty() ? DefaultDateFormat : pattern), date);
}

QDateTime dateFromString(const QString& text, const QString& pattern)
{
    const auto formatter = formatterFor(pattern);
    if (!formatter || text.isEmpty())
        return {};
    formatter->setLenient(false);
    formatter->setTimeZone(*icu::TimeZone::getGMT());
    icu::ParsePosition position;
    const UDate moment = formatter->parse(toIcu(text), position);
    if (position.getIndex() != text.size())
        return {};

    const QDateTime read = QDateTime::fromMSecsSinceEpoch(qint64(moment), Qt::UTC);
    return namesZone(pattern) ? read.toLocalTime() : QDateTime(read.date(), read.time());
}

QString stringWithDateStyle(const QDateTime& date, DateStyle dateStyle, DateStyle timeStyle)
{
    if (dateStyle == DateStyle::None && timeStyle == DateStyle::None)
        return {};
    return format(std::unique_ptr<icu::DateFormat>(icu::DateFormat::createDateTimeInstance(
                      icuStyle(dateStyle), icuStyle(timeStyle), icu::Locale::getChina())),
                  date);
}

QString weekString(const QDateTime& date)
{
    return stringFromDate(date, "EEEE");
}

QString thisYear()
{
    return stringFromDate(Clock::now(), "yyyy");
}

QString thisMonth()
{
    return stringFromDate(Clock::now(), "MM");
}

QString theDateToday()
{
    return stringFromDate(Clock::now(), "dd");
}

QString thisHour()
{
    return stringFromDate(Clock::now(), "HH");
}

QString thisMinute()
{
    return stringFromDate(Clock::now(), "mm");
}
