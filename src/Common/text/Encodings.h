#pragma once

#include <QByteArray>
#include <QString>

/// Padded Base64 of the text's UTF-8 bytes.
QString base64encode(const QString& text);
/// Padded Base64. With a line length, which is rounded up to a multiple of 4, a line feed ends each full
/// line.
QString base64Encoding(const QByteArray& data, int lineLength = 0);
/// Base64 without padding.
QString newStringInBase64FromData(const QByteArray& data);
/// Skips what is not of the alphabet and ends at the first "=". Empty when the text is not ASCII.
QByteArray dataWithBase64EncodedString(const QString& text);

/// Two upper-case digits for each byte.
QString convertDataToHexStr(const QByteArray& data);
/// An odd number of digits is read as if a 0 stood in front.
QByteArray convertHexStrToData(const QString& text);
/// The text as a 32-bit number in a base up to 16; 0 when it is none.
int hexConvertString(const QString& text, int base);

QByteArray toGb18030(const QString& text);
/// The text's length in GB 18030 bytes: 1 for an ASCII character, 2 for a common Chinese one.
int convertLength(const QString& text);

namespace PublicConfig {

inline int getStrlengthToIntStrtemp(const QString& text)
{
    return convertLength(text);
}

} // namespace PublicConfig
