#include "Common/json/Readers.h"

#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

using LongLimits = std::numeric_limits<qint64>;

bool isMissing(const QJsonValue& value)
{
    return value.isNull() || value.isUndefined();
}

bool isScalar(const QJsonValue& value)
{
    return value.isString() || value.isDouble() || value.isBool();
}

qint64 truncated(double number)
{
    if (number >= double(LongLimits::max()))
        return LongLimits::max();
    if (number <= double(LongLimits::min()))
        return LongLimits::min();
    return qint64(number);
}

/// The number exactly, when it is a whole one: ids above 2^53 do not survive a double.
std::optional<qint64> wholeNumber(const QJsonValue& number)
{
    const qint64 whole = number.toInteger();
    return whole != 0 || number.toDouble() == 0 ? std::optional(whole) : std::nullopt;
}

qint64 leadingInteger(const QString& text)
{
    static const QRegularExpression pattern(R"(^\s*([+-]?[0-9]+))");
    const QString digits = pattern.match(text).captured(1);
    if (digits.isEmpty())
        return 0;
    bool fits = false;
    const qint64 number = digits.toLongLong(&fits);
    if (fits)
        return number;
    return digits.startsWith('-') ? LongLimits::min() : LongLimits::max();
}

double leadingDecimal(const QString& text)
{
    static const QRegularExpression pattern(R"(^\s*([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?))");
    const double number = pattern.match(text).captured(1).toDouble();
    return std::isfinite(number) ? number : 0;
}

std::optional<qint64> secondsOfTimeText(const QString& text)
{
    static const QString day = R"((?<day>\d{1,2}))", month = "(?<month>[A-Za-z]{3})",
                         year = R"((?<year>\d{4}))", time = R"((?<time>\d\d:\d\d:\d\d))",
                         zone = R"((?<zone>[+-]\d\d:?\d\d|Z|GMT|UTC))";
    static const QRegularExpression patterns[] = {
        QRegularExpression(QStringList{"^[A-Za-z]+", month, day, time, zone, year}.join(" +")),
        QRegularExpression(QStringList{"^[A-Za-z]+,", day, month, year, time, zone}.join(" +")),
    };
    for (const QRegularExpression& pattern : patterns) {
        const QRegularExpressionMatch match = pattern.match(text);
        const QString date =
            match.captured("day") + ' ' + match.captured("month") + ' ' + match.captured("year");
        const int offset = match.captured("zone").remove(':').toInt();
        const QDateTime moment(QLocale::c().toDate(date, "d MMM yyyy"),
                               QTime::fromString(match.captured("time"), "HH:mm:ss"), Qt::OffsetFromUTC,
                               offset / 100 * 3600 + offset % 100 * 60);
        if (moment.isValid())
            return moment.toSecsSinceEpoch();
    }
    return std::nullopt;
}

/// What becomes of the digits beyond the cent: dropped from a price that is shown, refused in an amount that
/// is charged, so that no amount is rounded on its way to a payment.
enum class SubCent { Dropped, Refused };

/// Yuan as a number or a decimal text ("12", "12.5", " .5 "), in cents. None for what is no amount: a
/// negative, infinite or unreadable value, or one of a thousand million yuan or more, which no shop asks and
/// no wallet holds.
std::optional<qint64> yuanInCents(const QJsonValue& value, SubCent subCent)
{
    constexpr double Beyond = 1e9;
    constexpr qsizetype WholeDigits = 9;
    if (value.isDouble()) {
        const double yuan = value.toDouble();
        if (!std::isfinite(yuan) || yuan < 0 || yuan >= Beyond)
            return std::nullopt;
        if (subCent == SubCent::Dropped) {
            // Ten-thousandths first, so that 0.29 is 29 cents and not 28.999...
            return std::llround(yuan * 10000) / 100;
        }
        const qint64 cents = std::llround(yuan * 100);
        // A binary fraction is never exact: what lies within a millionth of a cent is that cent.
        if (std::abs(double(cents) - yuan * 100) > 1e-6)
            return std::nullopt;
        return cents;
    }
    if (!value.isString())
        return std::nullopt;
    // Leading zeros are no digits of the amount; a text without a digit is none.
    static const QRegularExpression decimal(R"(^\s*(?=\.?[0-9])0*([0-9]*)(?:\.([0-9]*))?\s*$)");
    const QRegularExpressionMatch match = decimal.match(value.toString());
    if (!match.hasMatch() || match.captured(1).size() > WholeDigits)
        return std::nullopt;
    const QString fraction = match.captured(2);
    const QString beyondCents = fraction.mid(2);
    if (subCent == SubCent::Refused && beyondCents.count('0') != beyondCents.size())
        return std::nullopt;
    return match.captured(1).toLongLong() * 100 + (fraction + "00").left(2).toLongLong();
}

} // namespace

QString textOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isBool())
        return value.toBool() ? "1" : "0";
    if (value.isDouble()) {
        const auto whole = wholeNumber(value);
        return whole ? QString::number(*whole)
                     : QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    }
    return isMissing(value) ? QString() : QString::fromUtf8(jsonBytes(value));
}

int intOf(const QJsonValue& value)
{
    using Limits = std::numeric_limits<int>;
    return int(std::clamp<qint64>(longOf(value), Limits::min(), Limits::max()));
}

qint64 longOf(const QJsonValue& value)
{
    if (value.isDouble())
        return wholeNumber(value).value_or(truncated(value.toDouble()));
    return value.isString() ? leadingInteger(value.toString()) : value.toBool();
}

double doubleOf(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool();
    return value.isString() ? leadingDecimal(value.toString()) : value.toDouble();
}

bool boolOf(const QJsonValue& value)
{
    static const QRegularExpression yes(R"(^\s*[+-]?0*[YyTt1-9])");
    return value.isString() ? yes.match(value.toString()).hasMatch() : doubleOf(value) != 0;
}

qint64 centsOf(const QJsonValue& value)
{
    return truncated(std::round(doubleOf(value) * 100));
}

std::optional<qint64> priceCentsOf(const QJsonValue& value)
{
    return yuanInCents(value, SubCent::Dropped);
}

std::optional<qint64> centsOfAmount(const QJsonValue& yuan)
{
    return yuanInCents(yuan, SubCent::Refused);
}

std::optional<qint64> pointsOf(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double points = value.toDouble();
        // A double holds whole numbers exactly only below 2^53.
        if (!std::isfinite(points) || points < 0 || points >= 0x1p53 || points != std::floor(points))
            return std::nullopt;
        return qint64(points);
    }
    static const QRegularExpression digits(R"(^\s*([0-9]{1,15})\s*$)");
    const QRegularExpressionMatch match = digits.match(value.toString());
    return value.isString() && match.hasMatch() ? std::optional(match.captured(1).toLongLong())
                                                : std::nullopt;
}

QStringList textsOf(const QJsonValue& list)
{
    QStringList texts;
    for (const QJsonValue element : list.toArray())
        if (isScalar(element))
            texts << textOf(element);
    return texts;
}

QJsonValue parseJson(const QByteArray& bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isArray())
        return document.array();
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(QJsonValue::Undefined);
}

QByteArray jsonBytes(const QJsonValue& value)
{
    // A document holds only a list or an object, so the value travels in a list of one.
    QJsonArray wrapper;
    wrapper.append(value);
    return QJsonDocument(wrapper).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

bool isSuccess(const QJsonValue& reply)
{
    return UQstringForKey(reply, "code") == "0";
}

QJsonValue resultOf(const QJsonValue& reply)
{
    return objectExtForKey(reply, "result", QJsonValue::Undefined);
}

QString errorMsgOf(const QJsonValue& reply)
{
    return UQstringForKey(reply, "errorMsg");
}

QString UQstringForKey(const QJsonValue& object, const QString& key, const QString& defaultValue)
{
    return textOf(objectExtForKey(object, key, defaultValue));
}

QString numberUQstringForKey(const QJsonValue& object, const QString& key)
{
    return UQstringForKey(object, key, "0");
}

QString replaceNBSPforKey(const QJsonValue& object, const QString& key)
{
    return UQstringForKey(object, key).replace("&nbsp;", " ");
}

int intForKey(const QJsonValue& object, const QString& key)
{
    return intOf(object[key]);
}

qint64 longForKey(const QJsonValue& object, const QString& key)
{
    return longOf(object[key]);
}

double doubleForKey(const QJsonValue& object, const QString& key)
{
    return doubleOf(object[key]);
}

bool boolForKey(const QJsonValue& object, const QString& key)
{
    return boolOf(object[key]);
}

qint64 centsForKey(const QJsonValue& object, const QString& key)
{
    return centsOf(object[key]);
}

std::optional<qint64> priceCentsForKey(const QJsonValue& object, const QString& key)
{
    return priceCentsOf(object[key]);
}

std::optional<qint64> pointsForKey(const QJsonValue& object, const QString& key)
{
    return pointsOf(object[key]);
}

QJsonObject objectForKey(const QJsonValue& object, const QString& key)
{
    return object[key].toObject();
}

QJsonArray arrayObjectForKey(const QJsonValue& object, const QString& key)
{
    return object[key].toArray();
}

QJsonArray mutableArrayObjectForKey(const QJsonValue& object, const QString& key)
{
    return arrayObjectForKey(object, key);
}

QJsonValue numberObjectForKey(const QJsonValue& object, const QString& key)
{
    return objectExtForKey(object, key, 0);
}

QJsonValue objectExtForKey(const QJsonValue& object, const QString& key, const QJsonValue& defaultObject)
{
    const QJsonValue value = object[key];
    return isMissing(value) ? defaultObject : value;
}

QString getStringValueForKey(const QJsonValue& object, const QString& key, const QString& defaultValue)
{
    return object[key].toString(defaultValue);
}

QJsonArray getArrayValueForKey(const QJsonValue& object, const QString& key, const QJsonArray& defaultValue)
{
    return object[key].toArray(defaultValue);
}

QJsonObject getDictionaryValueForKey(const QJsonValue& object, const QString& key,
                                     const QJsonObject& defaultValue)
{
    return object[key].toObject(defaultValue);
}

bool getBoolValueForKey(const QJsonValue& object, const QString& key, bool defaultValue)
{
    return isScalar(object[key]) ? boolOf(object[key]) : defaultValue;
}

int getIntValueForKey(const QJsonValue& object, const QString& key, int defaultValue)
{
    return isScalar(object[key]) ? intOf(object[key]) : defaultValue;
}

qint64 getLongLongValueValueForKey(const QJsonValue& object, const QString& key, qint64 defaultValue)
{
    return isScalar(object[key]) ? longOf(object[key]) : defaultValue;
}

double getDoubleValueForKey(const QJsonValue& object, const QString& key, double defaultValue)
{
    return isScalar(object[key]) ? doubleOf(object[key]) : defaultValue;
}

QDateTime getDateValueForKey(const QJsonValue& object, const QString& key, const QDateTime& defaultValue)
{
    if (!isScalar(object[key]))
        return defaultValue;
    return QDateTime::fromMSecsSinceEpoch(truncated(doubleOf(object[key])));
}

qint64 getTimeValueForKey(const QJsonValue& object, const QString& key, qint64 defaultValue)
{
    return secondsOfTimeText(object[key].toString()).value_or(defaultValue);
}

QJsonValue objectForTreeStyleKey(const QJsonValue& object, const QString& path)
{
    QJsonValue value = object;
    for (const QString& step : path.split('/'))
        value = value[step];
    return value;
}
