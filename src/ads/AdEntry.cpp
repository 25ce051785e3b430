#include "ads/AdEntry.h"

#include "Common/cache/LocalData.h"
#include "ads/AdClickRoutes.h"
#include "ads/partners/YNADTool.h"
#include "ads/views/AdIdentity.h"
#include "api/AdPings.h"
#include "api/StatisticsCalls.h"

void AdEntry::saveDataByKey(const QString& key) const
{
    PublicConfig::updateDataServicesToLocalData(toArchive(), key);
}

AdEntryPtr AdEntry::getAdvModelByKey(const QString& key)
{
    const QJsonValue archive = PublicConfig::getDataServicesByLocalData(key);
    return archive.isObject() ? make(fromArchive(archive)) : nullptr;
}

AdPartner AdEntry::partner() const
{
    using enum AdPartner;
    for (const AdPartner known : {Own, Baidu, SM, JG, YN, Adwo, AdView, SouMi, Mutual, OwnServer}) {
        if (ad_type == QString::number(int(known)))
            return known;
    }
    return Unknown;
}

void AdEntry::showEvent()
{
    if (!std::exchange(requestDisplay, true))
        UQPointsShopRequest::showSecondHandRequest(show_url);
}

void AdEntry::clickEvent() const
{
    UQPointsShopRequest::clickSecondHandRequest(click_url);
}

const PartnerAd* AdEntry::reportedAd() const
{
    return partner() == AdPartner::YN ? nullptr : advmodel.get();
}

void AdEntry::commonDisplayEvent()
{
    if (!std::exchange(displayReported, true) && reportedAd())
        reportedAd()->displayEvent();
}

void AdEntry::commonClickEvent()
{
    if (!std::exchange(clickReported, true) && reportedAd())
        reportedAd()->clickEvent();
}

void AdEntry::recordingByUQadvStatisticsType(AdStatistic statistic)
{
    if (statistic == AdStatistic::Display && std::exchange(displayLogged, true))
        return;
    if (statistic == AdStatistic::Click && std::exchange(clickLogged, true))
        return;
    runrecordingByUQadvStatisticsType(statistic);
}

void AdEntry::runrecordingByUQadvStatisticsType(AdStatistic statistic) const
{
    HTTPRequest::addlogBy(QString::number(int(statistic)), ad_vert_id, position_id, Id, {}, {});
}

void AdEntry::showAdIcon(View& view) const
{
    if (const auto* branded = dynamic_cast<const YNADModel*>(advmodel.get()))
        branded->setImageBy(view);
    else if (partner() != AdPartner::Baidu && partner() != AdPartner::Unknown)
        AdIdentity::setADBySuperView(view);
}

std::optional<AdLanding> AdEntry::partnerLanding() const
{
    return advmodel ? advmodel->landing(is_share) : std::nullopt;
}

void AdEntry::jumpAdvVCNoneOpen()
{
    commonClickEvent();
    const AdLanding ownAddress = AdLanding::inside(url);
    (isWebViewJump ? ownAddress : partnerLanding().value_or(ownAddress)).open();
}

void AdEntry::jumpVC()
{
    recordingByUQadvStatisticsType(AdStatistic::Click);
    clickEvent();
    openAdClickRoute(*this);
}

AdLanding AdEntry::splashLanding() const
{
    switch (partner()) {
    case AdPartner::Own:
        return type == "0" ? AdLanding::inside(url) : AdLanding::outside(url);
    case AdPartner::SM:
    case AdPartner::Adwo:
        return partnerLanding().value_or(AdLanding());
    case AdPartner::JG:
    case AdPartner::YN:
    case AdPartner::AdView:
    case AdPartner::SouMi:
    case AdPartner::OwnServer:
        return AdLanding::inside(url);
    default:
        return {};
    }
}
