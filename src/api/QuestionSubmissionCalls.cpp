#include "api/QuestionSubmissionCalls.h"

#include "api/frame/Call.h"
#include "api/frame/Escaping.h"
#include "api/frame/PictureUpload.h"

using namespace api;

namespace {

/// The server takes the first address as it is and unescapes the later ones.
QString joinedAddresses(const QStringList& addresses)
{
    QString joined;
    for (const QString& address : addresses)
        joined += joined.isEmpty() ? address : "@," + escapedOnceMore(address);
    return joined;
}

} // namespace

void HTTPRequest::uploadhelpTalkImg(const QByteArray& jpeg, OnText success, OnError failure)
{
    const OnReply address{appLifetime(), [success](const QJsonValue& result) { success(result.toString()); }};
    uploadPicture("helpTalk/uploadImg.html", jpeg, "图片上传失败", address, failure);
}

void HTTPRequest::helpTalk_submit(const QStringList& pictureAddresses, const QString& content,
                                  const QString& topicId, const QString& hideId, const QString& rewardScore,
                                  OnRecord<UQQuestionsAndAnswersMainModel> success, OnError failure)
{
    post(Change, Base::Main, "helpTalk/talk_submit.json",
         {common::user,
          {"title", ""},
          {"content", content},
          {"topic_id", topicId},
          {"hide_id", hideId},
          {"reward_score", rewardScore},
          {"img_urls", joinedAddresses(pictureAddresses)}})
        .refusal("上传提问失败")
        .record(success, failure);
}
