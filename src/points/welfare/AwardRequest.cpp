#include "points/welfare/AwardRequest.h"

#include "api/frame/Call.h"

using namespace api;

void AwardRequest::getWelfareWalletRequestsuccess(OnRecord<WelfareWallet> success, OnError failure)
{
    get(Read, Base::Main, "task/myWelfareWallet.json").record(success, failure);
}

void AwardRequest::getTimedtasklistRequestsuccess(OnRecords<AwardTimeTaskModel> success, OnError failure)
{
    get(Read, Base::Main, "task/timed_task_list.json").records(success, failure);
}

void AwardRequest::getSubmitTaskActionRequestTasktype(const QString& taskType, const QString& taskId,
                                                      Action success, OnError failure)
{
    get(Change, Base::Main, "task/submit_task_action.json", {{"task_type", taskType}, {"task_id", taskId}})
        .done(success, failure);
}

void AwardRequest::getBannerWelfateRequestsuccess(OnRecords<AwardBannerModel> success, OnError failure)
{
    get(Read, Base::Main, "banner/ios/welfare_banner.json", {common::connection, common::appVersion})
        .records("banner", success, failure);
}
