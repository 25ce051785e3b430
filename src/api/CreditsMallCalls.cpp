#include "api/CreditsMallCalls.h"

#include "Common/http/Address.h"
#include "Common/http/HttpClient.h"
#include "Common/http/UQHTTPEngine.h"
#include "Common/json/Readers.h"
#include "api/frame/Call.h"
#include "platform/core/Clock.h"

#include <QJsonDocument>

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
    // Past the engine: the mall's login is no business of the operator's session, so nothing here checks the
    // network first or ends the login on a 401.
    HttpRequest request{.url = gainURLWithUserID(userId, dbredirect),
                        .effect = Effect::Read,
                        .timeout = 20s,
                        .deadline = 60s};
    PublicConfig::upDataHttpBodyByRequest(request);
    const auto answered = [complete, error](const HttpResponse& response) {
        if (response.error)
            return error(*response.error);
        const QJsonValue reply = QJsonDocument::fromJson(response.body).object();
        const QString address = getStringValueForKey(reply, "result");
        if (!address.isEmpty())
            return complete(address);
        if (!isSuccess(reply) && !errorMsgOf(reply).isEmpty())
            return error(RequestError::refusal(errorMsgOf(reply)));
        error(RequestError::refusal("服务器错误"));
    };
    HttpClient::send(request, {appLifetime(), answered});
}
