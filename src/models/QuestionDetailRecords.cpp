#include "models/QuestionDetailRecords.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

namespace {

/// Everything of the question but its answers.
void readQuestion(UQQuestionsAndAnswersDetailModel& question, const QJsonValue& json)
{
    question.Id = numberUQstringForKey(json, "id");
    question.user_id = UQstringForKey(json, "user_id");
    question.msisdn = UQstringForKey(json, "msisdn");
    question.nick_name = UQstringForKey(json, "nick_name");
    question.user_img_url = UQstringForKey(json, "user_img_url");
    question.title = UQstringForKey(json, "title");
    question.topic = UQstringForKey(json, "topic");
    question.imgList.clear();
    for (const QJsonValue picture : arrayObjectForKey(json, "imgList"))
        if (picture.isObject())
            question.imgList << UQstringForKey(picture, "img_url");
    question.content = UQstringForKey(json, "content");
    question.gmt_createtime = UQstringForKey(json, "gmt_createtime");
    question.reply_count = longForKey(json, "reply_count");
    question.reward_status = boolForKey(json, "reward_status");
    question.reward_score = longForKey(json, "reward_score");
}

QList<UQQAReplyModel> answersOf(const QJsonValue& json)
{
    QJsonArray answers;
    for (const QJsonValue answer : arrayObjectForKey(json, "replyList"))
        if (answer.isObject())
            answers.append(answer);
    return recordsFrom<UQQAReplyModel>(answers);
}

} // namespace

UQQAReplyModel UQQAReplyModel::from(const QJsonValue& json)
{
    return {
        .Id = UQstringForKey(json, "id"),
        .title_id = UQstringForKey(json, "title_id"),
        .user_id = UQstringForKey(json, "user_id"),
        .msisdn = UQstringForKey(json, "msisdn"),
        .nick_name = UQstringForKey(json, "nick_name"),
        .comment = UQstringForKey(json, "comment"),
        .gmt_createtime = UQstringForKey(json, "gmt_createtime"),
        .user_img_url = UQstringForKey(json, "user_img_url"),
        .yes_count = longForKey(json, "yes_count"),
        .re_status = longForKey(json, "re_status"),
        .status = longForKey(json, "status"),
        .reply_id = UQstringForKey(json, "reply_id"),
        .re_nick_name = UQstringForKey(json, "re_nick_name"),
        .re_comment = UQstringForKey(json, "re_comment"),
        .has_red_sign = boolForKey(json, "has_red_sign"),
        .has_yes = boolForKey(json, "has_yes"),
        .isdelete = boolForKey(json, "isdelete"),
    };
}

UQQuestionsAndAnswersDetailModel UQQuestionsAndAnswersDetailModel::from(const QJsonValue& json)
{
    UQQuestionsAndAnswersDetailModel question;
    readQuestion(question, json);
    question.arrayData = answersOf(json);
    return question;
}

void UQQuestionsAndAnswersDetailModel::insertArrayToArray(const UQQuestionsAndAnswersDetailModel& page,
                                                          QList<UQQAReplyModel>& myNewArray)
{
    for (const auto& answer : page.arrayData)
        deleteMyReply(answer.Id, myNewArray);
    QList<UQQAReplyModel> answers = std::move(arrayData) + page.arrayData;
    *this = page;
    arrayData = std::move(answers);
}

void UQQuestionsAndAnswersDetailModel::deleteMyReply(const QString& replyId, QList<UQQAReplyModel>& array)
{
    array.removeIf([&](const UQQAReplyModel& answer) { return answer.Id == replyId; });
}
