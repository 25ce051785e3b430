#include "api/frame/Call.h"

#include "Common/cache/LocalData.h"
#include "Common/http/UQHTTPEngine.h"
#include "Common/http/ZVHTTPEngine.h"
#include "Common/json/Readers.h"
#include "Common/session/LocalLogout.h"
#include "api/frame/MacLookup.h"

namespace api {
namespace {

bool carriesMac(const Field& field)
{
    return field.value == decltype(field.value)(Current::Mac);
}

Parameters resolved(const Fields& fields, const QString& mac)
{
    Parameters parameters;
    for (const Field& field : fields) {
        if (carriesMac(field))
            parameters.append({field.key, mac});
        else if (const auto* current = std::get_if<Current>(&field.value))
            parameters.append({field.key, currentValue(*current)});
        else
            parameters.append({field.key, std::get<QString>(field.value)});
    }
    return parameters;
}

bool hasCode(const QJsonValue& reply)
{
    const QJsonValue code = reply["code"];
    return !code.isUndefined() && !code.isNull();
}

OnError loggingOutOn401(const OnError& failure)
{
    return {appLifetime(), [failure, sent = currentValue(Current::Token)](const RequestError& error) {
                // The refusal of an earlier token says nothing of a newer login.
                if (error.isUnauthorized() && currentValue(Current::Token) == sent)
                    ComponentsFactory::logout();
                failure(error);
            }};
}

} // namespace

Call& Call::query(const Fields& fields)
{
    queryFields += fields;
    return *this;
}

Call& Call::with(const Fields& fields)
{
    engineFields += fields;
    return *this;
}

Call& Call::json(const QJsonObject& body)
{
    jsonBody = body;
    return *this;
}

Call& Call::afterMac()
{
    macFirst = true;
    return *this;
}

Call& Call::refusal(Refusal makeError)
{
    makeRefusal = std::move(makeError);
    return *this;
}

Call& Call::refusal(const QString& text)
{
    return refusal([text](const QJsonValue&) { return RequestError::refusal(text); });
}

Call& Call::accepting(const QString& code)
{
    grantedCodes.append(code);
    return *this;
}

Call& Call::acceptingMissingCode()
{
    grantsMissingCode = true;
    return *this;
}

Call& Call::textCodeOnly()
{
    needsTextCode = true;
    return *this;
}

Call& Call::logoutOn401()
{
    endsLoginOn401 = true;
    return *this;
}

Call& Call::cachedAs(const QString& name)
{
    cacheName = name;
    return *this;
}

void Call::raw(OnReply success, OnError failure) const
{
    if (!waitsForMac())
        return send({}, success, failure);

    startGetMacRequestExt({appLifetime(), [call = *this, success, failure](const QString& mac) {
                               call.send(mac, success, failure);
                           }});
}

void Call::reply(OnReply success, OnError failure) const
{
    const auto test = [call = *this, success, failure](const QJsonValue& reply) {
        const QString code =
            call.needsTextCode ? getStringValueForKey(reply, "code") : UQstringForKey(reply, "code");
        if (!call.grantedCodes.contains(code)
            && !(call.grantsMissingCode && reply.isObject() && !hasCode(reply)))
            return failure(refusedReply(call.makeRefusal, reply));
        if (!call.cacheName.isEmpty())
            PublicConfig::updateDataServicesToLocalData(objectExtForKey(reply, "result", QJsonArray()),
                                                        call.cacheName);
        success(reply);
    };
    raw({appLifetime(), test}, failure);
}

void Call::result(OnReply success, OnError failure) const
{
    reply({appLifetime(), [success](const QJsonValue& reply) { success(resultOf(reply)); }}, failure);
}

void Call::list(OnList success, OnError failure) const
{
    read([](const QJsonValue& result) { return result.toArray(); }, success, failure);
}

void Call::flag(OnFlag success, OnError failure) const
{
    read(boolOf, success, failure);
}

void Call::done(Action success, OnError failure) const
{
    reply({appLifetime(), [success] { success(); }}, failure);
}

bool Call::waitsForMac() const
{
    return macFirst || std::ranges::any_of(queryFields + engineFields, carriesMac);
}

void Call::send(const QString& mac, const OnReply& success, const OnError& onError) const
{
    const OnError failure = endsLoginOn401 ? loggingOutOn401(onError) : onError;
    // Colons and commas mean nothing in a query, and the servers are used to getting them bare.
    const QString url =
        Address::withQuery(address, resolved(queryFields, mac)).replace("%3A", ":").replace("%2C", ",");
    const Parameters parameters = resolved(engineFields, mac);
    switch (verb) {
    case Verb::Get:
        return ZVHTTPEngine::sharedEngine().httpRequestGetUrl(effect, url, parameters, success, failure);
    case Verb::Post:
        return ZVHTTPEngine::sharedEngine().httpRequestPostUrl(effect, url, parameters, success, failure);
    case Verb::PostJson:
        return UQHTTPEngine::sharedEngine().requestByPostForJsonWithUrl(effect, url, jsonBody, success,
                                                                        failure);
    }
}

Call get(Effect effect, Base base, const QString& path, const Fields& query)
{
    return get(effect, Address::make(base, path)).query(query);
}

Call get(Effect effect, const QString& address)
{
    return {Call::Verb::Get, effect, address};
}

Call post(Effect effect, Base base, const QString& path, const Fields& form)
{
    return Call(Call::Verb::Post, effect, Address::make(base, path)).with(form);
}

Call postJson(Effect effect, Base base, const QString& path, const QJsonObject& body)
{
    return Call(Call::Verb::PostJson, effect, Address::make(base, path)).json(body);
}

} // namespace api
