#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <optional>

// Readers for what a server sends. Each takes a value of any shape: whatever is not an object has no
// keys, and a null counts as missing.

// One value.

/// A text unchanged, a number in decimal, a flag as "1" or "0", a list or object as JSON, null as "".
QString textOf(const QJsonValue& value);
/// A number truncated, or the leading digits of a text ("12abc" is 12); 0 otherwise. Clamped to the range.
int intOf(const QJsonValue& value);
qint64 longOf(const QJsonValue& value);
double doubleOf(const QJsonValue& value);
/// A number other than 0, or a text that begins with Y, T or (after zeros) a digit from 1 to 9.
bool boolOf(const QJsonValue& value);
/// An amount in yuan, as a number or a text, rounded to cents.
qint64 centsOf(const QJsonValue& value);
/// A price or an amount of money in yuan, as a number or a decimal text ("12", "12.5", " .5 "), in cents;
/// what lies beyond the cent is dropped, never rounded up. None for what is no price: a negative, infinite or
/// unreadable value, or one of a thousand million yuan or more. What is none is neither shown nor ordered at.
std::optional<qint64> priceCentsOf(const QJsonValue& value);
/// The same of an amount of yuan that is to be charged, except that a fraction of a cent makes it none too,
/// so that no amount is rounded on its way to a payment.
std::optional<qint64> centsOfAmount(const QJsonValue& yuan);
/// A count of points: a whole number, or a text of digits. None for a negative, fractional or unreadable one.
std::optional<qint64> pointsOf(const QJsonValue& value);
/// The texts and numbers of a list.
QStringList textsOf(const QJsonValue& list);

/// Undefined when the bytes are not JSON with an object or a list at the top.
QJsonValue parseJson(const QByteArray& bytes);
/// Compact JSON of any value.
QByteArray jsonBytes(const QJsonValue& value);

// The reply envelope.

/// Whether the reply's `code` is 0 or "0". A missing code and any other text are refusals.
bool isSuccess(const QJsonValue& reply);
/// The reply's `result`; undefined when it is missing or null.
QJsonValue resultOf(const QJsonValue& reply);
QString errorMsgOf(const QJsonValue& reply);

// The value under a key.

QString UQstringForKey(const QJsonValue& object, const QString& key, const QString& defaultValue = {});
/// "0" when missing.
QString numberUQstringForKey(const QJsonValue& object, const QString& key);
QString replaceNBSPforKey(const QJsonValue& object, const QString& key);

int intForKey(const QJsonValue& object, const QString& key);
qint64 longForKey(const QJsonValue& object, const QString& key);
double doubleForKey(const QJsonValue& object, const QString& key);
bool boolForKey(const QJsonValue& object, const QString& key);
qint64 centsForKey(const QJsonValue& object, const QString& key);
std::optional<qint64> priceCentsForKey(const QJsonValue& object, const QString& key);
std::optional<qint64> pointsForKey(const QJsonValue& object, const QString& key);
/// Empty unless the value is an object.
QJsonObject objectForKey(const QJsonValue& object, const QString& key);
/// Empty unless the value is a list.
QJsonArray arrayObjectForKey(const QJsonValue& object, const QString& key);
QJsonArray mutableArrayObjectForKey(const QJsonValue& object, const QString& key);
/// The value as it stands, or the number 0.
QJsonValue numberObjectForKey(const QJsonValue& object, const QString& key);
QJsonValue objectExtForKey(const QJsonValue& object, const QString& key, const QJsonValue& defaultObject);

// The value under a key when it is of a fitting type, otherwise the default.

/// Only a text fits; a number gives the default.
QString getStringValueForKey(const QJsonValue& object, const QString& key, const QString& defaultValue = {});
QJsonArray getArrayValueForKey(const QJsonValue& object, const QString& key,
                               const QJsonArray& defaultValue = {});
QJsonObject getDictionaryValueForKey(const QJsonValue& object, const QString& key,
                                     const QJsonObject& defaultValue = {});
bool getBoolValueForKey(const QJsonValue& object, const QString& key, bool defaultValue = false);
int getIntValueForKey(const QJsonValue& object, const QString& key, int defaultValue = 0);
qint64 getLongLongValueValueForKey(const QJsonValue& object, const QString& key, qint64 defaultValue = 0);
double getDoubleValueForKey(const QJsonValue& object, const QString& key, double defaultValue = 0);
/// Reads milliseconds since 1970.
QDateTime getDateValueForKey(const QJsonValue& object, const QString& key,
                             const QDateTime& defaultValue = {});
/// Seconds since 1970 of "Fri Jul 14 10:40:00 +0800 2017" or "Fri, 14 Jul 2017 10:40:00 +0800".
qint64 getTimeValueForKey(const QJsonValue& object, const QString& key, qint64 defaultValue = 0);
/// Follows a path such as "result/user/name"; undefined when a step is missing.
QJsonValue objectForTreeStyleKey(const QJsonValue& object, const QString& path);
