#pragma once

#include "Common/json/Readers.h"
#include "api/frame/Callbacks.h"

// What a few calls hand on in place of one of Call's usual endings.

namespace api {

/// For Call::raw(): a refusal is a no, not a failure.
inline OnReply whetherGranted(const OnFlag& success)
{
    return {appLifetime(), [success](const QJsonValue& reply) { success(isSuccess(reply)); }};
}

/// For Call::raw(): the truth of `result`, and no for a refusal.
inline OnReply whetherGrantedAndTrue(const OnFlag& success)
{
    return {appLifetime(),
            [success](const QJsonValue& reply) { success(isSuccess(reply) && boolOf(resultOf(reply))); }};
}

/// For Call::read(): a `result` of any type, or an empty list when there is none.
inline QJsonValue orEmptyList(const QJsonValue& result)
{
    return result.isNull() || result.isUndefined() ? QJsonArray() : result;
}

} // namespace api
