#include "api/CreditsMallCalls.h"

#include "Common/http/Address.h"
#include "Common/json/Readers.h"
#include "api/frame/Call.h"
#include "platform/core/Clock.h"

using namespace api;

namespace {

Parameters autoLoginFields(const QString& userId, const QString& dbredirect)
{
    return {{"uid", userId},
            {"timestamp", QString::number(Clock::now().toSecsSinceEpoch())},
            // One value, escaped as a whole, so that the page's own query cannot add to the request's.
            {"dbredirect", dbredirect}};
}

} // namespace

QString DuiBaRequest::gainURLWithUserID(const QString& userId, const QString& dbredirect)
{
    return Address::make(Base::Main, "duiba/autologin.json", autoLoginFields(userId, dbredirect));
}

void DuiBaRequest::duiBaRequestWithUserID(const QString& userId, const QString& dbredirect, OnText complete,
                                          OnError error)
{
    const auto answered = [complete, error](const QJsonValue& reply) {
        const QString address = reply.isObject() ? getStringValueForKey(reply, "result") : QString();
        if (!address.isEmpty())
            return complete(address);
        if (reply.isObject() && !isSuccess(reply))
            return error(RequestError::refusal(errorMsgOf(reply)));
        error(RequestError::refusal("服务器错误"));
    };
    get(Base::Main, "duiba/autologin.json")
        .with(autoLoginFields(userId, dbredirect))
        .raw({appLifetime(), answered}, error);
}
