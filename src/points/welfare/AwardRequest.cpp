#include "points/welfare/AwardRequest.h"

#include "api/frame/Call.h"

using namespace api;

void AwardRequest::getWelfareWalletRequestsuccess(OnReply success, OnError failure)
{
    get(Base::Main, "task/myWelfareWallet.json").raw(success, failure);
}

void AwardRequest::getTimedtasklistRequestsuccess(OnReply success, OnError failure)
{
    get(Base::Main, "task/timed_task_list.json").raw(success, failure);
}

void AwardRequest::getSubmitTaskActionRequestTasktype(const QString& taskType, const QString& taskId,
                                                      OnReply success, OnError failure)
{
    get(Base::Main, "task/submit_task_action.json", {{"task_type", taskType}, {"task_id", taskId}})
        .raw(success, failure);
}

void AwardRequest::getBannerWelfateRequestsuccess(OnReply success, OnError failure)
{
    get(Base::Main, "banner/ios/welfare_banner.json", {common::sn, common::mac, common::appVersion})
        .raw(success, failure);
}
