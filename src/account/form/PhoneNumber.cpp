#include "account/form/PhoneNumber.h"

#include "Common/text/Validation.h"

#include <QRegularExpression>

std::optional<QString> phoneNumberProblem(const QString& digits)
{
    if (digits.isEmpty())
        return "请输入您的手机号";
    if (!PublicConfig::isMobileNumber(digits))
        return "请正确输入您的手机号";
    return std::nullopt;
}

bool hasCarrierPrefix(const QString& digits)
{
    static const QRegularExpression carriers(
        QRegularExpression::anchoredPattern(R"(1(3[0-9]|5[0-35-9]|8[02-9])\d{8})"
                                            R"(|1(34[0-8]|(3[5-9]|47|78|5[017-9]|8[278])\d)\d{7})"
                                            R"(|1(3[0-2]|45|76|5[256]|8[56])\d{8})"
                                            R"(|1(33|53|7[07]|8[019])\d{8})"));
    return carriers.match(digits).hasMatch();
}
