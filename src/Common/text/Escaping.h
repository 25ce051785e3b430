#pragma once

#include <QMap>
#include <QString>

#include <optional>

/// Escapes all but ASCII letters, digits, "_" and "-".
QString encodeAsURIComponent(const QString& text);
/// "+" stays. Nothing when the escapes are not UTF-8.
std::optional<QString> URLDecodedString(const QString& text);

/// Escapes the double quote, "&", "<" and ">".
QString escapeHTML(const QString& text);
QString unescapeHTML(const QString& text);

namespace CustomMethod {

/// Escapes all but ASCII letters, digits and "-._~".
QString URLENCODEOTHER(const QString& text);
/// The same, but a space stays.
QString URL_ENCODE(const QString& text);
/// As URLENCODEOTHER, over the text's GB 18030 bytes.
QString GBKENCODE(const QString& text);

} // namespace CustomMethod

namespace PublicConfig {

/// The decoded pairs of a query that is joined with "&" or ";". A piece without exactly one "=" is skipped.
QMap<QString, QString> getDicBy(const QString& query);

} // namespace PublicConfig
