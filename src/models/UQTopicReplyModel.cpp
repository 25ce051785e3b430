#include "models/UQTopicReplyModel.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

namespace {

constexpr int answersShownInPlace = 5;

} // namespace

UQTopicAnswerModel UQTopicAnswerModel::from(const QJsonValue& json)
{
    UQTopicAnswerModel record{
        .answerId = longForKey(json, "id"),
        .replyId = longForKey(json, "reply_id"),
        .nickName = UQstringForKey(json, "nick_name"),
        .answer = UQstringForKey(json, "answer"),
        .reNickName = UQstringForKey(json, "re_nick_name"),
        .userId = UQstringForKey(json, "user_id"),
    };
    const bool answersAnother = !record.reNickName.isEmpty() && record.reNickName != record.nickName;
    record.answer.prepend(record.nickName + (answersAnother ? "回复" + record.reNickName : QString()) + ": ");
    return record;
}

UQTopicReplyModel UQTopicReplyModel::from(const QJsonValue& json)
{
    return {
        .showCount = longForKey(json, "showCount"),
        .replyId = longForKey(json, "id"),
        .tieziId = longForKey(json, "tiezi_id"),
        .userId = UQstringForKey(json, "user_id"),
        .nickName = UQstringForKey(json, "nick_name"),
        .imageUrlStr = UQstringForKey(json, "user_img_url"),
        .comment = UQstringForKey(json, "comment"),
        .time = UQstringForKey(json, "gmt_createtime"),
        .yesCount = longForKey(json, "yes_count"),
        .isHelpful = boolForKey(json, "has_yes"),
        .flour = longForKey(json, "flour"),
    };
}

UQTopicReplyModel UQTopicReplyModel::withAnswers(const QJsonValue& json)
{
    UQTopicReplyModel reply = from(json);
    reply.answerList = recordsFrom<UQTopicAnswerModel>(json["ansList"]);
    if (reply.showCount > answersShownInPlace)
        reply.answerList.append({.answer = QString("查看全部%1条回复").arg(reply.showCount)});
    return reply;
}
