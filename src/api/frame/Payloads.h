#pragma once

#include "Common/json/Readers.h"
#include "api/frame/Callbacks.h"

// What a few calls hand to one of Call's endings in place of their own callbacks.

namespace api {

/// For Call::done(): a granted reply is a yes.
inline Action grantedAsYes(const OnFlag& success)
{
    return {appLifetime(), [success] { success(true); }};
}

/// For the failure of a call whose success hears a flag: a refusal is a no, and only any other failure
/// reaches `failure`.
inline OnError refusalAsNo(const OnFlag& success, const OnError& failure)
{
    return {appLifetime(), [success, failure](const RequestError& error) {
                if (error.isRefusal())
                    success(false);
                else
                    failure(error);
            }};
}

/// For Call::read(): a `result` of any type, or an empty list when there is none.
inline QJsonValue orEmptyList(const QJsonValue& result)
{
    return result.isNull() || result.isUndefined() ? QJsonArray() : result;
}

} // namespace api
