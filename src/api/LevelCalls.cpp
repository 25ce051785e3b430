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
Call levelCall(Effect effect, Base base, const QString& path)
{
    return get(effect, base, path).textCodeOnly().refusal(refused);
}

} // namespace

void UQHealthRequest::getLevelRightsWithCompletion(OnRecords<UQLevelRight> success, OnError failure)
{
    levelCall(Read, Base::Second, "level/getLevelRight").records(success, failure);
}

void UQHealthRequest::getUserLevelInfoWithCompletion(OnRecord<UQUserLevel> success, OnError failure)
{
    levelCall(Read, Base::Main, "health_center/levelList.json").record(success, failure);
}

void UQHealthRequest::getScoreBannerWithCompletion(OnRecords<AwardEntry> success, OnError failure)
{
    levelCall(Read, Base::Main, "health_center/duibaBanner.json").records(success, failure);
}
