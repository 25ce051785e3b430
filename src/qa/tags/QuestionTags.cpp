#include "qa/tags/QuestionTags.h"

#include "Common/cache/LocalData.h"
#include "api/QuestionAnswerCalls.h"

namespace {

struct HeldTags {
    QList<UQQuestionsAndAnswersTagModel> tags;
};

} // namespace

QList<UQQuestionsAndAnswersTagModel> QuestionTags::tagsArray()
{
    return shared<HeldTags>().tags;
}

void QuestionTags::loadTags()
{
    if (const QJsonValue reply = PublicConfig::getDataServicesByLocalData(CacheKey::QuestionTags);
        reply.isObject())
        shared<HeldTags>().tags = questionTagsOf(reply);
}

void QuestionTags::requestTags(OnRecords<UQQuestionsAndAnswersTagModel> success, OnError failure)
{
    const auto answered = [success](const QList<UQQuestionsAndAnswersTagModel>& tags) {
        shared<HeldTags>().tags = tags;
        success(tags);
    };
    UQHTTPRequest::getQuestionTags({appLifetime(), answered}, failure);
}
