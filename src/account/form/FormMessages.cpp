#include "account/form/FormMessages.h"

namespace {
constexpr auto NoReason = "服务器异常";
}

QString refusalText(const RequestError& error)
{
    const QString reason = QString(error.errorMsg).remove("！");
    return reason.isEmpty() ? NoReason : reason;
}

QString failureText(const RequestError& error)
{
    if (error.isRefusal())
        return refusalText(error);
    // A reply that is no envelope may say nothing at all.
    const QString reason = error.message().remove("！");
    return reason.isEmpty() ? NoReason : reason;
}
