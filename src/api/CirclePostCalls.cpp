#include "api/CirclePostCalls.h"

#include "Common/json/Readers.h"
#include "api/frame/CircleFields.h"

using namespace api;
using namespace api::circle;

namespace {

/// The server knows the two feeds under a doubled slash.
Call feed(Effect effect, const QString& path, int pageNo, int pageSize, const QString& userId)
{
    const Field uid = userId.isEmpty() ? Field("uid", Current::UserId) : Field("uid", userId);
    Call call = get(effect, Base::Main, "/circle/" + path, {uid, common::token});
    call.with(page(pageNo, pageSize)).refusal(TryAgainLater);
    if (!userId.isEmpty())
        call.with({{"userId", userId}});
    return call;
}

PostDetail postDetailFrom(const QJsonValue& result, int pageNo)
{
    PostDetail detail;
    if (result["tzInfo"].isNull())
        return detail;
    if (pageNo == 1) {
        detail.post = recordIfAny<UQCircleContentModel>(result["tzInfo"]);
        for (const QJsonValue reply : result["hotList"].toArray()) {
            detail.replies << UQTopicReplyModel::withAnswers(reply);
            detail.replies.last().isHot = true;
        }
        detail.hotCount = int(detail.replies.size());
    }
    for (const QJsonValue reply : result["replyList"].toArray())
        detail.replies << UQTopicReplyModel::withAnswers(reply);
    return detail;
}

SubmittedReply submittedReplyFrom(const QJsonValue& result)
{
    constexpr int ReplyToPost = 1;
    if (intForKey(result, "type") == ReplyToPost && result["replyInfo"].isObject())
        return UQTopicReplyModel::from(result["replyInfo"]);
    return recordsFrom<UQTopicAnswerModel>(result["answerlist"]);
}

} // namespace

void UQHealthVCRequest::getMyWatchCircleList(int pageNo, int pageSize,
                                             OnRecords<UQCircleContentModel> success, OnError failure,
                                             const QString& userId)
{
    feed(Read, "tieZiList2.json", pageNo, pageSize, userId)
        .query({{"sn", Current::LastSerial}})
        .records(success, failure);
}

void UQHealthVCRequest::getHealthHomeNewestCircleList(int pageNo, int pageSize,
                                                      OnRecords<UQCircleContentModel> success,
                                                      OnError failure, const QString& userId)
{
    feed(Read, "latestTieZiList.json", pageNo, pageSize, userId).records(success, failure);
}

void UQHealthVCRequest::getLatestTieZiList(const Parameters& parameters,
                                           OnRecords<UQCircleContentModel> success, OnError failure)
{
    call(Read, "latestTieZiList.json?").with(parameters).records(success, failure);
}

void UQHealthVCRequest::getHealthCircleWatchList(int pageNo, int pageSize,
                                                 OnRecords<UQCircleContentModel> success, OnError failure)
{
    call(Read, "myCircleTieZiList.json?").with(page(pageNo, pageSize)).records(success, failure);
}

void UQHealthVCRequest::getCircleList(const QString& userId, int pageNo, int pageSize,
                                      OnRecords<UQCircleContentModel> success, OnError failure)
{
    call(Read, "minePublishList.json?")
        .with(page(pageNo, pageSize))
        .with({{"re_user_id", userId}})
        .records(success, failure);
}

void UQHealthVCRequest::getHomeStoreTieZi(const QString& userId, int pageNo, int pageSize,
                                          OnRecords<UQCircleContentModel> success, OnError failure)
{
    call(Read, "mineStoreTieZiList.json?")
        .with(page(pageNo, pageSize))
        .with({{"re_user_id", userId}})
        .records(success, failure);
}

void UQHealthVCRequest::getHealthHomePageTopTieZi(OnRecords<UQPinnedPostModel> success, OnError failure)
{
    call(Read, "healthCircleTopList.json", {{"sn", Current::LastSerial}}).records(success, failure);
}

void UQHealthVCRequest::getTopicDetail(qint64 tieziId, int pageNo, int pageSize, OnRecord<PostDetail> success,
                                       OnError failure)
{
    call(Read, "tieziInfo.json", user)
        .with(page(pageNo, pageSize))
        .with({{"tiezi_id", tieziId}})
        .refusal(serverMessageAndCode)
        .read([pageNo](const QJsonValue& result) { return postDetailFrom(result, pageNo); }, success,
              failure);
}

void UQHealthVCRequest::up(qint64 tieziId, Action success, OnError failure)
{
    call(Change, "clickyes.json", user).with({{"tiezi_id", tieziId}}).done(success, failure);
}

void UQHealthVCRequest::storeTieZi(qint64 tieziId, bool isStore, Action success, OnError failure)
{
    call(Change, "focusTieziOrNot.json?")
        .with({{"tiezi_id", tieziId}, {"isStore", isStore}})
        .accepting("1")
        .done(success, failure);
}

void UQHealthVCRequest::deleteTieZi(qint64 tieziId, Action success, OnError failure)
{
    call(Change, "delTieziInfo.json?").with({{"tiezi_id", tieziId}}).done(success, failure);
}

void UQHealthVCRequest::topCircle(qint64 tieziId, const QString& reason, qint64 typeId,
                                  OnRecord<UQPinnedPostModel> success, OnError failure)
{
    post(Change, Base::Main, "circle/adminStickTiezi.json",
         {{"tiezi_id", tieziId}, {"descp", reason}, {"type_id", typeId}})
        .record(success, failure);
}

void UQHealthVCRequest::cancelTopCircle(qint64 tieziId, Action success, OnError failure)
{
    call(Change, "adminStickBack.json?").with({{"tiezi_id", tieziId}}).done(success, failure);
}

void UQHealthVCRequest::getCircleNameForPostContent(OnText success, OnError failure)
{
    call(Read, "getStationBySn.json?").read(textOf, success, failure);
}

void UQHealthVCRequest::submitTieZi(const Parameters& form, OnRecord<UQCircleContentModel> success,
                                    OnError failure)
{
    post(Change, Base::Main, "circle/submitTieZi.json", {common::user}).with(form).record(success, failure);
}

void UQHealthVCRequest::submitReply(const Parameters& form, OnRecord<SubmittedReply> success, OnError failure)
{
    post(Change, Base::Main, "circle/submitReply.json", {common::user})
        .with(form)
        .read(submittedReplyFrom, success, failure);
}

void UQHealthVCRequest::getReplyInfoList(qint64 replyId, OnRecords<UQTopicAnswerModel> success,
                                         OnError failure)
{
    call(Read, "replyInfolist.json?").with({{"reply_id", replyId}}).records(success, failure);
}

void UQHealthVCRequest::upReply(qint64 replyId, Action success, OnError failure)
{
    call(Change, "clickyes.json", user).with({{"reply_id", replyId}}).done(success, failure);
}
