#include "api/CirclePeopleCalls.h"

#include "api/frame/CircleFields.h"

using namespace api;
using namespace api::circle;

void UQHealthVCRequest::getHomePageInfo(const QString& userId, OnRecord<UQHomePageInfoModel> success,
                                        OnError failure)
{
    call(Read, "userhome.json", user).with({{"re_user_id", userId}}).record(success, failure);
}

void UQHealthVCRequest::uploadUserDes(const QString& signature, const QString& userId, Action success,
                                      OnError failure)
{
    post(Change, Base::Main, "circle/submitUserDesc.json?", {{"descp", signature}, {"re_user_id", userId}})
        .done(success, failure);
}

void UQHealthVCRequest::watch(const QString& userId, bool isFollowed, Action success, OnError failure)
{
    call(Change, "focusOrNot.json", user)
        .with({{"re_user_id", userId}, {"status", isFollowed}})
        .done(success, failure);
}

void UQHealthVCRequest::getWatchAndFansList(const QString& userId, int pageNo, int pageSize,
                                            OnRecords<UQTopManModel> success, OnError failure)
{
    call(Read, "focusOrFensiList.json?")
        .with(page(pageNo, pageSize))
        .with({{"re_user_id", userId}, {"type", "1"}})
        .records(success, failure);
}

void UQHealthVCRequest::getHomePageWatchInfo(const Parameters& parameters, OnRecord<FocusInfo> success,
                                             OnError failure)
{
    const auto read = [](const QJsonValue& result) {
        return FocusInfo{recordsFrom<UQCircleContentModel>(result["tzList"]),
                         recordIfAny<UQTopManModel>(result["pinfo"])};
    };
    call(Read, "mineFocusInfo.json?").with(parameters).read(read, success, failure);
}

void UQHealthVCRequest::getManagerList(qint64 typeId, OnRecords<UQTopManModel> success, OnError failure)
{
    call(Read, "getManagerList.json?").with({{"type_id", typeId}}).records(success, failure);
}

void UQHealthVCRequest::getTopManList(const Parameters& paging, OnRecords<UQTopManModel> success,
                                      OnError failure)
{
    call(Read, "darenList.json", user).query({{"version", "4.7.0"}}).with(paging).records(success, failure);
}

void UQHealthVCRequest::getTopManListForWeekAndMonth(int range, int pageNo, int pageSize,
                                                     OnRecords<UQTopManModel> success, OnError failure)
{
    call(Read, "rankingList.json?")
        .with(page(pageNo, pageSize))
        .with({{"type", range}})
        .records(success, failure);
}

void UQHealthVCRequest::getTopManDouDouInfo(OnRecord<UQBeansInfo> success, OnError failure)
{
    call(Read, "userScoreInfo.json?").record(success, failure);
}

void UQHealthVCRequest::getDouDouAndRangeInfo(OnReply success, OnError failure)
{
    call(Read, "userHealthRanking.json?").result(success, failure);
}

void UQHealthVCRequest::getHealthCircleMessage(int pageNo, int pageSize,
                                               OnRecords<UQHealthCircleMsgModel> success, OnError failure)
{
    call(Read, "mineBeiReplyList.json?").with(page(pageNo, pageSize)).records(success, failure);
}

void UQHealthVCRequest::getHomePageMsgInfo(const QString& userId, int pageNo, int pageSize,
                                           OnRecords<UQHealthCircleMsgModel> success, OnError failure)
{
    getMsgForHomePage({{"pageNo", pageNo}, {"pageSize", pageSize}, {"status", "0"}, {"re_user_id", userId}},
                      success, failure);
}

void UQHealthVCRequest::getMsgForHomePage(const Parameters& parameters,
                                          OnRecords<UQHealthCircleMsgModel> success, OnError failure)
{
    call(Read, "mineReplyList.json?").with(parameters).records(success, failure);
}

void UQHealthVCRequest::getRecommendList(OnRecords<UQRecommendInfoModel> success, OnError failure)
{
    call(Read, "recommendList.json?").records(success, failure);
}

void UQHealthVCRequest::getRecommendTopInfo(OnRecord<UQRecommendTopInfo> success, OnError failure)
{
    call(Read, "recommendInfo.json?").record(success, failure);
}

void UQHealthVCRequest::clearRecommendList(Action success, OnError failure)
{
    call(Change, "delRecommendList.json?").done(success, failure);
}
