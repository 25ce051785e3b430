#pragma once

#include "Common/http/Parameters.h"
#include "Common/http/RequestError.h"
#include "api/frame/Callbacks.h"
#include "models/CirclePeopleRecords.h"
#include "models/UQCircleContentModel.h"

/// A person whom the user follows, and posts of such people.
struct FocusInfo {
    QList<UQCircleContentModel> posts;
    std::optional<UQTopManModel> person;
};

namespace UQHealthVCRequest {

// People

void getHomePageInfo(const QString& userId, OnRecord<UQHomePageInfoModel> success, OnError failure);
/// Sets the user's signature.
void uploadUserDes(const QString& signature, const QString& userId, Action success, OnError failure);
/// Follows or unfollows; `isFollowed` is the state before the change.
void watch(const QString& userId, bool isFollowed, Action success, OnError failure);
/// The people whom a user follows.
void getWatchAndFansList(const QString& userId, int pageNo, int pageSize, OnRecords<UQTopManModel> success,
                         OnError failure);
void getHomePageWatchInfo(const Parameters& parameters, OnRecord<FocusInfo> success, OnError failure);
void getManagerList(qint64 typeId, OnRecords<UQTopManModel> success, OnError failure);

// Experts

/// `paging` holds `pageNo` and `pageSize`, or nothing.
void getTopManList(const Parameters& paging, OnRecords<UQTopManModel> success, OnError failure);
void getTopManListForWeekAndMonth(int range, int pageNo, int pageSize, OnRecords<UQTopManModel> success,
                                  OnError failure);
/// The user's beans of this week and this month.
void getTopManDouDouInfo(OnRecord<UQBeansInfo> success, OnError failure);
void getDouDouAndRangeInfo(OnReply success, OnError failure);

// Messages

/// The replies that the user has received.
void getHealthCircleMessage(int pageNo, int pageSize, OnRecords<UQHealthCircleMsgModel> success,
                            OnError failure);
/// The replies that a user has written.
void getHomePageMsgInfo(const QString& userId, int pageNo, int pageSize,
                        OnRecords<UQHealthCircleMsgModel> success, OnError failure);
void getMsgForHomePage(const Parameters& parameters, OnRecords<UQHealthCircleMsgModel> success,
                       OnError failure);
/// The editors' recommendations.
void getRecommendList(OnRecords<UQRecommendInfoModel> success, OnError failure);
/// The latest of them.
void getRecommendTopInfo(OnRecord<UQRecommendTopInfo> success, OnError failure);
void clearRecommendList(Action success, OnError failure);

} // namespace UQHealthVCRequest
