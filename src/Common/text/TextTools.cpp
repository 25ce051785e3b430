#include "Common/text/TextTools.h"

#include "platform/core/Runtime.h"

#include <QRegularExpression>

bool containsString(const QString& text, const QString& part)
{
    return !part.isEmpty() && text.contains(part);
}

int compareToVersionString(const QString& version, const QString& other)
{
    // Runs of digits are brought to one width, so that comparing texts compares their values.
    const auto sortKey = [](const QString& part) {
        static const QRegularExpression runs("[0-9]+|[^0-9]+");
        constexpr int Width = 20;
        QString key;
        for (const QRegularExpressionMatch& run : runs.globalMatch(part))
            key +=
                run.captured().front().isDigit() ? run.captured().rightJustified(Width, '0') : run.captured();
        return key;
    };

    const QStringList ours = version.split('.');
    const QStringList theirs = other.split('.');
    for (qsizetype i = 0; i < std::max(ours.size(), theirs.size()); ++i)
        if (const int order = sortKey(ours.value(i, "0")).compare(sortKey(theirs.value(i, "0"))))
            return order < 0 ? -1 : 1;
    return 0;
}

std::optional<QString> localizedString(const QString& key)
{
    if (key == "CFBundleDisplayName")
        return "Quorin健康";
    if (key == "CFBundleShortVersionString")
        return appVersion();
    return std::nullopt;
}

QString PublicConfig::removeNonDigits(const QString& text, int& cursorPosition)
{
    const int given = cursorPosition;
    QString digits;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digits += text[i];
        else if (i < given)
            --cursorPosition;
    }
    return digits;
}

QString PublicConfig::insertSpacesEveryFourDigitsIntoString(const QString& digits, int& cursorPosition)
{
    const int given = cursorPosition;
    QString grouped = digits;
    for (const int index : {7, 3}) {
        if (index >= digits.size())
            continue;
        grouped.insert(index, ' ');
        if (index < given)
            ++cursorPosition;
    }
    return grouped;
}

std::optional<QString> PublicConfig::replace(const QString& text, const QString& regularStr)
{
    const QRegularExpression pattern(regularStr, QRegularExpression::UseUnicodePropertiesOption);
    if (!pattern.isValid())
        return std::nullopt;
    return QString(text).remove(pattern);
}

std::optional<TextSpan> PublicConfig::getrangeBy(const QString& text, const QString& searchKey)
{
    if (!containsString(text, searchKey))
        return std::nullopt;
    return TextSpan{text.indexOf(searchKey), searchKey.size()};
}
