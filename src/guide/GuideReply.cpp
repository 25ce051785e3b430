#include "guide/GuideReply.h"

#include "Common/json/Readers.h"
#include "api/frame/Refusal.h"
#include "platform/core/Runtime.h"

namespace {

bool isGranted(const QJsonValue& reply)
{
    const QJsonValue code = reply["code"];
    return reply.isObject() && (code.isUndefined() || code.isNull() || isSuccess(reply));
}

} // namespace

OnReply guideResult(OnReply granted, OnError refused)
{
    return {appLifetime(), [granted, refused](const QJsonValue& reply) {
                if (isGranted(reply))
                    granted(resultOf(reply));
                else
                    refused(api::serverMessage(reply));
            }};
}
