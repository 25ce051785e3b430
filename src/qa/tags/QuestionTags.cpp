#include "qa/tags/QuestionTags.h"

#include "Common/cache/LocalData.h"
#include "Common/json/Readers.h"
#include "api/QuestionAnswerCalls.h"

namespace {

struct HeldTags {
    QJsonArray tags;
};

} // namespace

QJsonArray QuestionTags::tagsArray()
{
    return shared<HeldTags>().tags;
}

void QuestionTags::loadTags()
{
    if (const QJsonValue reply = PublicConfig::getDataServicesByLocalData(CacheKey); reply.isObject())
        shared<HeldTags>().tags = resultOf(reply).toArray();
}

void QuestionTags::requestTags(Callback<const QJsonArray&> success, OnError failure)
{
    const auto answered = [success](const QJsonValue& reply) {
        shared<HeldTags>().tags = resultOf(reply).toArray();
        PublicConfig::updateDataServicesToLocalData(reply, CacheKey);
        success(shared<HeldTags>().tags);
    };
    UQHTTPRequest::getQuestionTags({appLifetime(), answered}, failure);
}
