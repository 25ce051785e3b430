#include "api/AdSlotCalls.h"

#include "api/frame/Call.h"

using namespace api;

namespace {

const Field applicationId{"appid", "10000"};

} // namespace

void UQHomeRequest::getHomePopAdSuccess(OnRecords<HomePageBannerItemExtAdversiong> success, OnError failure)
{
    get(Read, Base::Main, "banner/ios/pop_ad.json",
        {common::sn, common::appVersion, {"from", 1}, common::mac, {"qd", "Quorin"}})
        .logoutOn401()
        .records("banner", success, failure);
}

void UQHomeRequest::getHomeAdsSuccess(OnRecords<UQAdvModel> success, OnError failure)
{
    const auto entries = [](const QJsonValue& result) {
        return UQAdvModel::slotFrom(result, "quorin_banner_top1");
    };
    get(Read, Base::Main, "ad/ads.html", {applicationId, {"position_ids", "top_banner2"}})
        .refusal(loadError)
        .logoutOn401()
        .read(entries, success, failure);
}

void UQHTTPRequest::getUQDAdvId(const QString& positionId, OnRecords<UQAdvModel> success, OnError failure)
{
    const OnReply arrived{appLifetime(), [=](const QJsonValue& result) {
                              if (result.isArray())
                                  success(UQAdvModel::slotFrom(result, positionId));
                              else
                                  failure(RequestError::refusal(TryAgainLater));
                          }};
    get(Read, Base::Main, "ad/adsbypositionid.html",
        {applicationId, {"appseacreate", ""}, {"position_id", positionId}})
        .refusal(TryAgainLater)
        .result(arrived, failure);
}

void UQHTTPRequest::requestBackList(OnList success, OnError failure)
{
    get(Read, Base::Main, "banner/ad_blacklist.json", {common::sn, {"platform_os", "1"}})
        .refusal(TryAgainLater)
        .list(success, failure);
}

void UQHTTPRequest::getHomeAdListSuccess(OnReply success, OnError failure)
{
    get(Read, Base::Main, "banner/ad_list.json", {common::platformOs, common::sn, common::appVersion})
        .refusal(TryAgainLater)
        .result(success, failure);
}
