#include "Common/text/Escaping.h"

#include "Common/text/Encodings.h"

#include <QRegularExpression>
#include <QUrl>

QString encodeAsURIComponent(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, {}, ".~"));
}

std::optional<QString> URLDecodedString(const QString& text)
{
    // Qt would turn a stray "%" and the two characters after it into some other byte.
    static const QRegularExpression strayPercent("%(?![0-9A-Fa-f]{2})");
    const QByteArray bytes =
        QByteArray::fromPercentEncoding(QString(text).replace(strayPercent, "%25").toUtf8());
    if (!bytes.isValidUtf8())
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

QString escapeHTML(const QString& text)
{
    return text.toHtmlEscaped();
}

QString unescapeHTML(const QString& text)
{
    // "&amp;" goes last, so that nothing is unescaped twice.
    return QString(text)
        .replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&quot;", "\"")
        .replace("&amp;", "&");
}

QString CustomMethod::URLENCODEOTHER(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString CustomMethod::URL_ENCODE(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, " "));
}

QString CustomMethod::GBKENCODE(const QString& text)
{
    return QString::fromLatin1(toGb18030(text).toPercentEncoding());
}

QMap<QString, QString> PublicConfig::getDicBy(const QString& query)
{
    static const QRegularExpression separator("[&;]");
    QMap<QString, QString> pairs;
    for (const QString& piece : query.split(separator)) {
        const QStringList sides = piece.split('=');
        if (sides.size() != 2)
            continue;
        const auto key = URLDecodedString(sides[0]);
        const auto value = URLDecodedString(sides[1]);
        if (key && value)
            pairs[*key] = *value;
    }
    return pairs;
}
