#include "services/StartUpRefreshes.h"

#include "Common/cache/LocalData.h"
#include "Common/json/Readers.h"
#include "api/AdSlotCalls.h"
#include "api/LiveTvCalls.h"
#include "platform/pictures/ImageLoader.h"

namespace {

struct TvGateway {
    int state = 0;
};

void storeSplashAds(const QList<UQAdvModel>& ads)
{
    QJsonArray archives;
    for (const UQAdvModel& ad : ads)
        archives << ad.toArchive();
    PublicConfig::updateDataServicesToLocalData(archives, CacheKey::OpenScreenAds);
}

void splashAdsArrived(const QList<UQAdvModel>& ads)
{
    if (ads.isEmpty() || ads.first().ad_vert_id != "0")
        return storeSplashAds(ads);

    const auto loaded = [ads](const QImage& picture) {
        if (!picture.isNull())
            storeSplashAds(ads);
    };
    shared<ImageLoader>().load(ads.first().pic, {appLifetime(), loaded});
}

} // namespace

void PublicConfig::getLotteryActivity()
{
    UQHTTPRequest::getUQDAdvId("quorin_open", {appLifetime(), splashAdsArrived}, {});
}

void PublicConfig::getPPTIsPlayState()
{
    const auto answered = [](int state) { shared<TvGateway>().state = state; };
    const auto failed = [] { shared<TvGateway>().state = TvGatewayUnavailable; };
    UQHTTPRequest::getPingPingTongIsPlayStaceSuccess({appLifetime(), answered}, {appLifetime(), failed});
}

int PublicConfig::isPlayState()
{
    return shared<TvGateway>().state;
}
