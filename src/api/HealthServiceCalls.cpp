#include "api/HealthServiceCalls.h"

#include "api/frame/Call.h"

using namespace api;

namespace {
constexpr auto NoServiceList = "获取服务列表失败";
}

void UQHealthRequest::getHealth_serviceSuccess(OnRecords<HomePageBannerItemExtAdversiong> success,
                                               OnError failure)
{
    get(Read, Base::Main, "banner/ios/health_service.json", {common::connection, common::appVersion})
        .refusal("获取banner失败")
        .records("banner", success, failure);
}

void UQHealthRequest::getHealthServiceTypeSuccess(OnRecords<UQCategoryTagsModel> success, OnError failure)
{
    get(Read, Base::Main, "health_center/healthServiceType.json", {common::platformOs})
        .records(success, failure);
}

void UQHealthRequest::getHealthCenterHealthServiceTypeId(const QString& typeId, int pageSize, int pageNo,
                                                         OnRecords<UQHealthServicesModel> success,
                                                         OnError failure)
{
    get(Read, Base::Main, "health_center/healthServiceListnew.json",
        {common::platformOs, {"type_id", typeId}, {"pageNo", pageNo}, {"pageSize", pageSize}})
        .records(success, failure);
}

void UQHealthRequest::gethealthServiceListSuccess(OnRecords<UQHealthServicesModel> success, OnError failure)
{
    get(Read, Base::Main, "health_center/healthServiceList.json")
        .refusal(NoServiceList)
        .records(success, failure);
}

void UQHealthRequest::healthServiceLikeId(const QString& serviceId, Action success, OnError failure)
{
    get(Change, Base::Main, "health_center/healthServiceLike.json", {{"id", serviceId}})
        .refusal(NoServiceList)
        .done(success, failure);
}
