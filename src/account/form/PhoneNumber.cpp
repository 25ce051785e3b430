#include "account/form/PhoneNumber.h"

#include "Common/text/Validation.h"

std::optional<QString> phoneNumberProblem(const QString& digits)
{
    if (digits.isEmpty())
        return "请输入您的手机号";
    if (!PublicConfig::isMobileNumber(digits))
        return "请正确输入您的手机号";
    return std::nullopt;
}
