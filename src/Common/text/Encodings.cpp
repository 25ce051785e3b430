#include "Common/text/Encodings.h"

#include <QRegularExpression>

#include <unicode/unistr.h>

QString base64encode(const QString& text)
{
    return base64Encoding(text.toUtf8());
}

QString base64Encoding(const QByteArray& data, int lineLength)
{
    const QString encoded = QString::fromLatin1(data.toBase64());
    if (lineLength <= 0)
        return encoded;

    const qsizetype width = (qsizetype(lineLength) + 3) / 4 * 4;
    QString lines;
    for (qsizetype start = 0; start < encoded.size(); start += width) {
        lines += encoded.mid(start, width);
        if (start + width <= encoded.size())
            lines += '\n';
    }
    return lines;
}

QString newStringInBase64FromData(const QByteArray& data)
{
    return QString::fromLatin1(data.toBase64(QByteArray::OmitTrailingEquals));
}

QByteArray dataWithBase64EncodedString(const QString& text)
{
    if (std::ranges::any_of(text, [](QChar each) { return each.unicode() > 0x7F; }))
        return {};

    static const QRegularExpression outsideAlphabet("[^A-Za-z0-9+/]");
    QString digits = text.section('=', 0, 0).remove(outsideAlphabet);
    // Only padding says that a short last group is meant.
    if (!text.contains('='))
        digits.chop(digits.size() % 4);
    return QByteArray::fromBase64(digits.toLatin1());
}

QString convertDataToHexStr(const QByteArray& data)
{
    return QString::fromLatin1(data.toHex().toUpper());
}

QByteArray convertHexStrToData(const QString& text)
{
    return QByteArray::fromHex(text.toLatin1());
}

int hexConvertString(const QString& text, int base)
{
    return int(text.toUInt(nullptr, base));
}

QByteArray toGb18030(const QString& text)
{
    const icu::UnicodeString source(false, reinterpret_cast<const char16_t*>(text.utf16()), int(text.size()));
    constexpr int MostBytesPerUnit = 4;
    QByteArray bytes(text.size() * MostBytesPerUnit + 1, '\0');
    bytes.truncate(source.extract(0, source.length(), bytes.data(), uint32_t(bytes.size()), "GB18030"));
    return bytes;
}

int convertLength(const QString& text)
{
    return int(toGb18030(text).size());
}
