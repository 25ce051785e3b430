#pragma once

#include "api/frame/Callbacks.h"
#include "points/welfare/WelfareRecords.h"

/// The welfare tab's calls.
namespace AwardRequest {

/// The user's points and wallet.
void getWelfareWalletRequestsuccess(OnRecord<WelfareWallet> success, OnError failure);
void getTimedtasklistRequestsuccess(OnRecords<AwardTimeTaskModel> success, OnError failure);
/// Claims a timed task's reward.
void getSubmitTaskActionRequestTasktype(const QString& taskType, const QString& taskId, Action success,
                                        OnError failure);
void getBannerWelfateRequestsuccess(OnRecords<AwardBannerModel> success, OnError failure);

} // namespace AwardRequest
