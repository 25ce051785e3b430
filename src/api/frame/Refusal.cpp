#include "api/frame/Refusal.h"

#include "Common/json/Readers.h"

RequestError api::serverMessage(const QJsonValue& reply)
{
    return RequestError::refusal(errorMsgOf(reply));
}

RequestError api::serverMessageOrFault(const QJsonValue& reply)
{
    return reply.isObject() ? serverMessage(reply) : RequestError::refusal(ServerFault);
}

RequestError api::serverMessageAndCode(const QJsonValue& reply)
{
    return RequestError::refusal(errorMsgOf(reply), intForKey(reply, "code"));
}

RequestError api::serverFaultWithMessage(const QJsonValue& reply)
{
    return RequestError::refusal(ServerFault + ":" + errorMsgOf(reply));
}

RequestError api::unreadable(RequestError error)
{
    error.kind = RequestError::Kind::BadReply;
    return error;
}

RequestError api::loadError(const QJsonValue&)
{
    RequestError error = RequestError::loadError();
    error.description = error.domain;
    return error;
}

RequestError api::refusedReply(const Refusal& makeRefusal, const QJsonValue& reply)
{
    const QJsonValue code = reply["code"];
    RequestError error = makeRefusal(reply);
    error.kind = reply.isObject() && !code.isUndefined() && !code.isNull() ? RequestError::Kind::Refusal
                                                                           : RequestError::Kind::BadReply;
    error.serverCode = UQstringForKey(reply, "code");
    error.errorMsg = errorMsgOf(reply);
    return error;
}
