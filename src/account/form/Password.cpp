#include "account/form/Password.h"

namespace {
constexpr int ShortestPassword = 6;
}

std::optional<QString> newPasswordProblem(const QString& password)
{
    return newPasswordProblem(password, password);
}

std::optional<QString> newPasswordProblem(const QString& password, const QString& confirmation)
{
    if (password.isEmpty())
        return "请输入新密码";
    if (confirmation.isEmpty())
        return "请再次输入新密码";
    if (password.size() < ShortestPassword || password.size() > LongestPassword)
        return "请输入6至20位字符";
    if (password != confirmation)
        return "您输入的前后密码不一致，请输入相同密码";
    return std::nullopt;
}
