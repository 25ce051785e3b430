#include "qa/tags/QuestionTags.h"

#include "Common/cache/LocalData.h"
#include "Common/json/Readers.h"
#include "api/QuestionAnswerCalls.h"
#include "models/Records.h"

namespace {

struct HeldTags {
    QList<UQQuestionsAndAnswersTagModel> tags;
};

/// The tags of a whole reply, as the server gave it and as the cache keeps it.
QList<UQQuestionsAndAnswersTagModel> tagsOf(const QJsonValue& reply)
{
    return recordsFrom<UQQuestionsAndAnswersTagModel>(resultOf(reply).toArray());
}

} // namespace

QList<UQQuestionsAndAnswersTagModel> QuestionTags::tagsArray()
{
    return shared<HeldTags>().tags;
}

void QuestionTags::loadTags()
{
    if (const QJsonValue reply = PublicConfig::getDataServicesByLocalData(CacheKey); reply.isObject())
        shared<HeldTags>().tags = tagsOf(reply);
}

void QuestionTags::requestTags(OnRecords<UQQuestionsAndAnswersTagModel> success, OnError failure)
{
    const auto answered = [success](const QJsonValue& reply) {
        shared<HeldTags>().tags = tagsOf(reply);
        PublicConfig::updateDataServicesToLocalData(reply, CacheKey);
        success(shared<HeldTags>().tags);
    };
    UQHTTPRequest::getQuestionTags({appLifetime(), answered}, failure);
}
