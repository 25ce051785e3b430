#include "api/LevelCalls.h"

#include "Common/json/Readers.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

RequestError refused(const QJsonValue& reply)
{
    return RequestError::refusal(reply.isObject() ? getStringValueForKey(reply, "errorMsg") : "服务器错误");
}

/// Stricter than most calls: only the text "0" grants, and the number 0 does not.
Call levelCall(Base base, const QString& path)
{
    return get(base, path).textCodeOnly().refusal(refused);
}

} // namespace

void UQHealthRequest::getLevelRightsWithCompletion(Callback<const QJsonArray&> success, OnError failure)
{
    levelCall(Base::Second, "level/getLevelRight").list(success, failure);
}

void UQHealthRequest::getUserLevelInfoWithCompletion(Callback<const QJsonValue&> success, OnError failure)
{
    levelCall(Base::Main, "health_center/levelList.json").result(success, failure);
}

void UQHealthRequest::getScoreBannerWithCompletion(Callback<const QJsonArray&> success, OnError failure)
{
    levelCall(Base::Main, "health_center/duibaBanner.json").list(success, failure);
}
