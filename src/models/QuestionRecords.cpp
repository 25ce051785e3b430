#include "models/QuestionRecords.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

UQQuestionsAndAnswersMainModel UQQuestionsAndAnswersMainModel::from(const QJsonValue& json)
{
    const QJsonValue latestAnswer = json["replyDTO"];
    const QString answerer = UQstringForKey(latestAnswer, "nick_name");
    return {
        .Id = UQstringForKey(json, "id"),
        .user_id = UQstringForKey(json, "user_id"),
        .user_img_url = UQstringForKey(json, "user_img_url"),
        .msisdn = UQstringForKey(json, "msisdn"),
        .nick_name = UQstringForKey(json, "nick_name"),
        .title = UQstringForKey(json, "title"),
        .content = UQstringForKey(json, "content"),
        .topic = UQstringForKey(json, "topic"),
        .pubTime = UQstringForKey(json, "gmt_createtime"),
        .hasResolve = boolForKey(json, "status"),
        .askContent = UQstringForKey(latestAnswer, "comment"),
        .replyNickName = answerer.isEmpty() ? answerer : answerer + ':',
        .reply_count = longForKey(json, "reply_count"),
        .hide_name = UQstringForKey(json, "hide_name"),
        .reward_score = longForKey(json, "reward_score"),
        .last_count = UQstringForKey(json, "last_count"),
        .has_img = boolForKey(json, "has_img"),
    };
}

UQQuestionsAndAnswersTagModel UQQuestionsAndAnswersTagModel::from(const QJsonValue& json)
{
    return {
        .Id = UQstringForKey(json, "id"),
        .topic = UQstringForKey(json, "topic"),
    };
}

QList<UQQuestionsAndAnswersTagModel> questionTagsOf(const QJsonValue& reply)
{
    return recordsFrom<UQQuestionsAndAnswersTagModel>(resultOf(reply).toArray());
}

UQQATalkListHomeModel UQQATalkListHomeModel::from(const QJsonValue& json)
{
    return {
        .Id = UQstringForKey(json, "id"),
        .content = UQstringForKey(json, "content"),
        .topic = UQstringForKey(json, "topic"),
        .img_url = UQstringForKey(json, "img_url"),
        .reward_score = longForKey(json, "reward_score"),
        .reply_count = longForKey(json, "reply_count"),
    };
}

UQQAHotModel UQQAHotModel::from(const QJsonValue& json)
{
    return {
        .Id = numberUQstringForKey(json, "id"),
        .content = UQstringForKey(json, "content"),
        .reply_count = UQstringForKey(json, "reply_count"),
        .status = boolForKey(json, "status"),
    };
}
