#include "account/form/FormMessages.h"

#include "Common/json/Readers.h"

QString refusalText(const QJsonValue& reply)
{
    const QString reason = errorMsgOf(reply).remove("！");
    return reason.isEmpty() ? "服务器异常" : reason;
}

QString failureText(const RequestError& error)
{
    return error.message().remove("！");
}
