#include "api/HomeCalls.h"

#include "Common/cache/LocalData.h"
#include "Common/json/Readers.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

constexpr int speedUpNativeId = 38;

QList<UQServiceModel> speedUpServices(const QJsonValue& result)
{
    auto entries = recordsFrom<UQServiceModel>(result["healthService"]);
    for (UQServiceModel& entry : entries) {
        if (intOf(*entry.NativeId) == speedUpNativeId)
            entry.level = UQstringForKey(result, "level");
    }
    return entries;
}

} // namespace

void UQHomeRequest::getHomeHeartServiceSuccess(OnList success, OnError failure)
{
    get(Read, Base::Hospital, "home/heartService.json").refusal("获取首页资料失败").list(success, failure);
}

void UQHomeRequest::getHomeZzbkWordsSuccess(OnList success, OnError failure)
{
    get(Read, Base::Hospital, "home/zzbk_words.json")
        .cachedAs(CacheKey::EncyclopediaWords)
        .list(success, failure);
}

void UQHomeRequest::getServiceAllServiceSuccess(OnRecord<HospitalServices> success, OnError failure)
{
    get(Read, Base::Hospital, "service/all_service.json").record(success, failure);
}

void UQHomeRequest::getSpeedInternetInfo(OnRecords<UQServiceModel> success, OnError failure)
{
    get(Read, Base::Hospital, "service/speedUpNetHasSn.json")
        .refusal(loadError)
        .read(speedUpServices, success, failure);
}

void UQHomeRequest::getSeeDoctorInfo(OnRecords<UQServiceModel> success, OnError failure)
{
    get(Read, Base::Hospital, "service/seeDoctorService.json")
        .refusal(loadError)
        .records("healthService", success, failure);
}

void UQHomeRequest::getSpeedInternetAdsInfo(OnRecords<HomePageBannerItem> success, OnError failure)
{
    get(Read, Base::Main, "banner/ios/davudiroviz_banner.json")
        .refusal(loadError)
        .records("banner", success, failure);
}

void UQHomeRequest::getFindHealthInfo(OnRecords<UQHomeFindHealthModel> success, OnError failure)
{
    get(Read, Base::Hospital, "service/findHealthService2.json").refusal(loadError).records(success, failure);
}

void UQHomeRequest::gethospitalList(const Parameters& parameters, OnRecords<UQHomeHospitalModel> success,
                                    OnError failure)
{
    get(Read, Base::Hospital, "service/hospitalList.json?")
        .with(parameters)
        .refusal(loadError)
        .records(success, failure);
}

void UQHomeRequest::getHealthTestInfo(OnRecords<HomePageBannerItem> success, OnError failure)
{
    get(Read, Base::Main, "banner/ios/HealthTestList.json?")
        .refusal(loadError)
        .records("banner", success, failure);
}

void UQHomeRequest::getHealthHuzhuTopSuccess(OnRecord<UQHuzhuTopModel> success, OnError failure)
{
    get(Read, Base::Hospital, "health/huzhu_top.json").logoutOn401().record(success, failure);
}

void UQHomeRequest::getHomeHealthplanPageSize(int /*pageSize*/, int /*pageNo*/, OnList success,
                                              OnError failure)
{
    get(Read, Base::Hospital, "healthplan/home_my.json")
        .cachedAs(CacheKey::HealthPlans)
        .list(success, failure);
}

void UQHomeRequest::setHealthplanTask_timeId(const QString& planId, int hours, int minutes, bool pushOn,
                                             Action success, OnError failure)
{
    get(Change, Base::Hospital, "healthplan/set_task_time.json",
        {{"dd", hours}, {"mm", minutes}, {"push_on", pushOn}, {"id", planId}})
        .done(success, failure);
}

void UQHomeRequest::getAppHomePageTopTieZi(OnRecords<HotPost> success, OnError failure)
{
    get(Read, Base::Main, "circle/appCircleTopList.json", {{"sn", Current::LastSerial}})
        .refusal(loadError)
        .records(success, failure);
}

void UQHomeRequest::appNurseInfoSuccess(OnRecord<UQAppNurseInfoModel> success, OnError failure)
{
    get(Read, Base::H5, "api/btNurse/appNurseInfo.json", {{"pageSize", 4}})
        .refusal(loadError)
        .record(success, failure);
}

void UQHomeRequest::getNetDownRateInfo(OnRecord<NetRate> success, OnError failure)
{
    get(Read, Base::SecondRoot, "api/ap/net_downRate.json").refusal(loadError).record(success, failure);
}

void UQHomeRequest::getIsRepairWithCompletion(Callback<bool> success, OnError failure)
{
    get(Read, Base::Main, "get_isRepair.json").flag(success, failure);
}

void UQHTTPRequest::getHomeDiscusslist(int pageSize, OnRecords<UQHomeDiscussModel> success, OnError failure)
{
    get(Read, Base::Main, "discuss/app.json", {{"pageSize", pageSize}, common::mac, common::sn})
        .refusal(TryAgainLater)
        .records(success, failure);
}

void UQHTTPRequest::getToopicRedSuccess(OnReply success, OnError failure)
{
    get(Read, Base::Main, "discuss/red_sign.json", {common::user}).result(success, failure);
}

void UQHTTPRequest::getHomeCategoryByYeWu(OnList success, OnError failure)
{
    get(Read, Base::Hospital, "getHomeCategoryByYeWu.json",
        {common::platformOs, {"app_type", "1"}, common::appVersion, common::sn})
        .refusal(TryAgainLater)
        .list(success, failure);
}
