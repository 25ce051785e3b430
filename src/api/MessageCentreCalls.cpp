#include "api/MessageCentreCalls.h"

#include "Common/cache/DefaultsKeys.h"
#include "Common/json/Readers.h"
#include "api/frame/Call.h"
#include "api/frame/Payloads.h"
#include "platform/core/UserDefaults.h"

using namespace api;

namespace {

constexpr int welfareNotices = 1;

QList<UQPushNewsListModel> pushedGoods(const QJsonValue& result)
{
    QList<UQPushNewsListModel> groups;
    for (const QJsonValue group : result.toArray())
        groups.append(UQPushNewsListModel::fromPushGoods(group));
    return groups;
}

} // namespace

void UQHomeRequest::getMyMessageSuccess(OnRecords<UQMyMessageModel> success, OnError failure)
{
    get(Read, Base::Main, "helpTalk/message.json").records(success, failure);
}

void UQHomeRequest::delMessageRedById(const QString& groupId, Action success, OnError failure)
{
    get(Change, Base::Main, "user/delMessageRed.json", {{"type", groupId}}).done(success, failure);
}

void UQHomeRequest::getHomeMessageCountSuccess(Callback<int> success, OnError failure)
{
    get(Read, Base::Main, "helpTalk/messageCount.json", {common::user, common::deviceId})
        .refusal(TryAgainLater)
        .logoutOn401()
        .read(intOf, success, failure);
}

void UQHomeRequest::getNoticeListPageSize(int pageSize, int type, int pageNo,
                                          OnRecords<UQNotificationListModel> success, OnError failure)
{
    const auto path = type == welfareNotices ? "helpTalk/getFuLiSheList.json" : "helpTalk/getNoticeList.json";
    get(Read, Base::Main, path, {{"pageSize", pageSize}, {"pageNo", pageNo}})
        .refusal(loadError)
        .logoutOn401()
        .records(success, failure);
}

void UQHomeRequest::getPushGoodsPageSize(int pageSize, int pageNo, OnRecords<UQPushNewsListModel> success,
                                         OnError failure)
{
    get(Read, Base::Main, "health_center/healthStoreMessage.json",
        {{"pageSize", pageSize}, {"pageNo", pageNo}})
        .logoutOn401()
        .read(pushedGoods, success, failure);
}

void UQHomeRequest::gethealthZixunPageSize(int pageSize, int pageNo, OnRecords<UQPushNewsListModel> success,
                                           OnError failure)
{
    get(Read, Base::Main, "health_center/healthZixunNew.json", {{"pageSize", pageSize}, {"pageNo", pageNo}})
        .logoutOn401()
        .records(success, failure);
}

void UQHomeRequest::getInviteAttentionListPageSize(int pageSize, int pageNo,
                                                   OnRecords<UQFollowCirclesModel> success, OnError failure)
{
    get(Read, Base::Main, "helpTalk/getInviteAttentionList.json",
        {{"pageSize", pageSize}, {"pageNo", pageNo}})
        .logoutOn401()
        .records(success, failure);
}

void UQHomeRequest::getSendMyListPageSize(int pageSize, int pageNo, OnRecords<UQReceivePostsMsgModel> success,
                                          OnError failure)
{
    get(Read, Base::Main, "circle/sendMyList.json", {{"pageSize", pageSize}, {"pageNo", pageNo}})
        .logoutOn401()
        .records(success, failure);
}

void UQHomeRequest::getMyReplyListListPageSize(int pageSize, int pageNo,
                                               OnRecords<UQReceivePostsMsgModel> success, OnError failure)
{
    get(Read, Base::Main, "circle/myReplyList.json", {{"pageSize", pageSize}, {"pageNo", pageNo}})
        .logoutOn401()
        .records(success, failure);
}

void UQHomeRequest::getPostsMyRedInfoSuccess(OnFlag success, OnError failure)
{
    get(Read, Base::Main, "circle/myRedInfo.json").logoutOn401().flag(success, refusalAsNo(success, failure));
}

void UQHomeRequest::delTieziRedReply_id(const QString& replyId, const QString& answerId, OnFlag success,
                                        OnError failure)
{
    get(Change, Base::Main, "circle/delTieziRed.json", {{"reply_id", replyId}, {"answer_id", answerId}})
        .logoutOn401()
        .done(grantedAsYes(success), refusalAsNo(success, failure));
}

void UQHomeRequest::findAppHosCircleSuccess(OnRecord<UQHomeFindAppHosCircleModel> success, OnError failure)
{
    const QJsonValue lastFix = UserDefaults::value(DefaultsKey::LastLocation);
    get(Read, Base::Main, "circle/findAppHosCircle.json",
        {{"sn", Current::LastSerial},
         {"station_x", UQstringForKey(lastFix, "station_x")},
         {"station_y", UQstringForKey(lastFix, "station_y")}})
        .refusal(loadError)
        .logoutOn401()
        .record(success, failure);
}
