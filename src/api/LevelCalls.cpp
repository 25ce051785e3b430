#include "api/LevelCalls.h"

#include "Common/json/Readers.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

/// Stricter than most calls: only the text "0" grants, and the number 0 does not.
void getResult(Base base, const QString& path, const OnReply& success, const OnError& failure)
{
    const auto answered = [success, failure](const QJsonValue& reply) {
        if (!reply.isObject())
            failure(RequestError::refusal("服务器错误"));
        else if (getStringValueForKey(reply, "code") != "0")
            failure(RequestError::refusal(getStringValueForKey(reply, "errorMsg")));
        else
            success(resultOf(reply));
    };
    get(base, path).raw({appLifetime(), answered}, failure);
}

void getList(Base base, const QString& path, const Completion<const QJsonArray&>& completion)
{
    const auto granted = [completion](const QJsonValue& result) {
        completion(std::nullopt, result.toArray());
    };
    getResult(base, path, {appLifetime(), granted}, failing(completion));
}

} // namespace

void UQHealthRequest::getLevelRightsWithCompletion(Completion<const QJsonArray&> completion)
{
    getList(Base::Second, "level/getLevelRight", completion);
}

void UQHealthRequest::getUserLevelInfoWithCompletion(Completion<const QJsonValue&> completion)
{
    getResult(Base::Main, "health_center/levelList.json", succeeding(completion), failing(completion));
}

void UQHealthRequest::getScoreBannerWithCompletion(Completion<const QJsonArray&> completion)
{
    getList(Base::Main, "health_center/duibaBanner.json", completion);
}
