#pragma once

#include "api/frame/Callbacks.h"
#include "models/UQFollowCirclesModel.h"
#include "models/UQHomeFindAppHosCircleModel.h"
#include "models/UQMyMessageModel.h"
#include "models/UQNotificationListModel.h"
#include "models/UQPushNewsListModel.h"
#include "models/UQReceivePostsMsgModel.h"

// The message centre and the user's messages in the circles.

namespace UQHomeRequest {

/// The message groups.
void getMyMessageSuccess(OnRecords<UQMyMessageModel> success, OnError failure);
/// Clears the unread mark of a group.
void delMessageRedById(const QString& groupId, Action success, OnError failure);
void getHomeMessageCountSuccess(Callback<int> success, OnError failure);
/// Type 1 asks for the welfare notices, any other for the system notices.
void getNoticeListPageSize(int pageSize, int type, int pageNo, OnRecords<UQNotificationListModel> success,
                           OnError failure);
void getPushGoodsPageSize(int pageSize, int pageNo, OnRecords<UQPushNewsListModel> success, OnError failure);
void gethealthZixunPageSize(int pageSize, int pageNo, OnRecords<UQPushNewsListModel> success,
                            OnError failure);

void getInviteAttentionListPageSize(int pageSize, int pageNo, OnRecords<UQFollowCirclesModel> success,
                                    OnError failure);
/// The replies that the user received.
void getSendMyListPageSize(int pageSize, int pageNo, OnRecords<UQReceivePostsMsgModel> success,
                           OnError failure);
/// The replies that the user wrote.
void getMyReplyListListPageSize(int pageSize, int pageNo, OnRecords<UQReceivePostsMsgModel> success,
                                OnError failure);
/// Whether there are unread circle messages. A refusal counts as no.
void getPostsMyRedInfoSuccess(OnFlag success, OnError failure);
/// Success hears whether the server cleared the red mark; a refusal is a no.
void delTieziRedReply_id(const QString& replyId, const QString& answerId, OnFlag success, OnError failure);
/// The circle of the hospital the user is in or near.
void findAppHosCircleSuccess(OnRecord<UQHomeFindAppHosCircleModel> success, OnError failure);

} // namespace UQHomeRequest
