#pragma once

#include <QStringList>

#include <optional>

struct TextSpan {
    qsizetype location = 0;
    qsizetype length = 0;

    bool operator==(const TextSpan&) const = default;
};

/// Unlike QString::contains, false for the empty part.
bool containsString(const QString& text, const QString& part);

/// -1, 0 or 1 as the version is older than, the same as or newer than the other. "2.0" is "2".
int compareToVersionString(const QString& version, const QString& other);

/// The application's "CFBundleDisplayName" or "CFBundleShortVersionString".
std::optional<QString> localizedString(const QString& key);

namespace PublicConfig {

// While a phone number is typed it passes through these two, and comes out as "138 1234 5678".
QString removeNonDigits(const QString& text, int& cursorPosition);
QString insertSpacesEveryFourDigitsIntoString(const QString& digits, int& cursorPosition);

/// The text without the matches of a regular expression; nothing when that is malformed.
std::optional<QString> replace(const QString& text, const QString& regularStr);
/// Where the key first occurs; the empty key occurs nowhere.
std::optional<TextSpan> getrangeBy(const QString& text, const QString& searchKey);

inline bool hasIncludeForId(const QString& id, const QStringList& ids)
{
    return ids.contains(id);
}

} // namespace PublicConfig
