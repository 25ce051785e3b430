#include "Common/text/Validation.h"

#include <QRegularExpression>

#include <array>

namespace {

QRegularExpression whole(const QString& pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::UseUnicodePropertiesOption);
}

} // namespace

bool PublicConfig::isMobileNumber(const QString& text)
{
    static const auto pattern = whole("1[0-9]{10}");
    return text.contains(pattern);
}

bool PublicConfig::isValidateEmail(const QString& text)
{
    static const auto pattern = whole(R"([A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,4})");
    return text.contains(pattern);
}

bool PublicConfig::isNumber(const QString& text)
{
    return std::ranges::all_of(text, [](QChar each) { return each >= '0' && each <= '9'; });
}

bool PublicConfig::checkIdentityCardNo(const QString& text)
{
    // GB 11643-1999
    constexpr std::array Weights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    constexpr std::string_view CheckCharacters = "10X98765432";

    if (text.size() != 18 || !isNumber(text.chopped(1)))
        return false;
    int sum = 0;
    for (qsizetype i = 0; i < std::ssize(Weights); ++i)
        sum += text[i].digitValue() * Weights[i];
    return text.back().toUpper() == CheckCharacters[sum % 11];
}

bool PublicConfig::stringContainsEmoji(const QString& text)
{
    static const QRegularExpression emoji(
        R"([\x{1D000}-\x{1F77F}\x{2100}-\x{27FF}\x{2B05}-\x{2B07}\x{2934}\x{2935}\x{3297}-\x{3299})"
        R"(\x{A9}\x{AE}\x{303D}\x{3030}\x{2B55}\x{2B1C}\x{2B1B}\x{2B50}]|.\x{20E3})");
    return text.contains(emoji);
}

bool validateNickName(const QString& text)
{
    static const auto pattern = whole("[A-Za-z0-9一-龥_-]+");
    return text.contains(pattern);
}

bool isAllNumber(const QString& text)
{
    static const auto pattern = whole(R"(\d*+\s*+\d*+)");
    return text.contains(pattern);
}

bool validateMobile(const QString& text)
{
    return text.size() > 10 && isAllNumber(text);
}
