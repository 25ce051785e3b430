#pragma once

#include "Common/http/RequestError.h"

/// The welfare tab's calls. Success receives the whole reply, granted or not.
namespace AwardRequest {

void getWelfareWalletRequestsuccess(OnReply success, OnError failure);
void getTimedtasklistRequestsuccess(OnReply success, OnError failure);
/// Claims a timed task's reward.
void getSubmitTaskActionRequestTasktype(const QString& taskType, const QString& taskId, OnReply success,
                                        OnError failure);
void getBannerWelfateRequestsuccess(OnReply success, OnError failure);

} // namespace AwardRequest
