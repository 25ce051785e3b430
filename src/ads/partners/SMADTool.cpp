#include "ads/partners/SMADTool.h"

#include "Common/crypto/Digests.h"
#include "Common/http/Address.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "ads/partners/AdDevice.h"
#include "models/Records.h"
#include "platform/core/Runtime.h"
#include "platform/device/Identity.h"
#include "platform/view/Screen.h"

SMADItemModel SMADItemModel::from(const QJsonValue& json)
{
    SMADItemModel ad{
        .title = UQstringForKey(json, "title"),
        .desc = UQstringForKey(json, "desc"),
        .src = UQstringForKey(json, "src"),
        .icon = UQstringForKey(json, "icon"),
        .link = UQstringForKey(json, "link"),
        .clickreport = Tracking::addressesOf(json["clickreport"]),
    };
    for (const QJsonValue report : arrayObjectForKey(json, "displayreport"))
        ad.displayreport.append(
            {intForKey(report, "reporttime"), {getStringValueForKey(report, "reporturl")}});
    return ad;
}

SMADModel::SMADModel(const QJsonValue& reply)
    : code(UQstringForKey(reply, "code")), ads(recordsFrom<SMADItemModel>(reply["ads"]))
{
}

void SMADModel::displayEvent() const
{
    Tracking::ping(ads.value(0).displayreport);
}

void SMADModel::clickEvent() const
{
    Tracking::ping(ads.value(0).clickreport);
}

std::optional<AdLanding> SMADModel::landing(bool isShareable) const
{
    const SMADItemModel ad = ads.value(0);
    AdLanding page = AdLanding::inside(ad.link, ad.title, isShareable);
    page.content = ad.desc;
    return page;
}

QString SMADTool::checkCarrier()
{
    return AdDevice::carrierCode(AdDevice::carrier());
}

namespace {

constexpr auto Partner = "sm";
constexpr auto AppId = "sm_app_id";
constexpr auto Secret = "sm_secret";

QByteArray body(const QString& seatId, QSizeF size)
{
    const QString time = QString::number(Clock::now().toSecsSinceEpoch());
    QByteArray json = jsonBytes(QJsonObject{
        {"ver", "1.7.4"},
        {"appid", configuredKey(AppId)},
        {"lid", seatId},
        {"os", "2"},
        {"osversion", Device::systemVersion()},
        {"appversion", appVersion()},
        {"idfa", ZVCommonTool::getIdfaString()},
        {"apppackagename", Device::bundleIdentifier()},
        {"imsi", SMADTool::checkCarrier()},
        {"network", "wifi"},
        {"time", time},
        {"screenwidth", QString::number(Screen::Width)},
        {"screenheight", QString::number(Screen::Height)},
        {"height", QString::number(qRound(size.height()))},
        {"model", Device::model()},
        {"token", md5HexDigest(configuredKey(AppId) + configuredKey(Secret) + seatId + time)},
    });
    // The JSON stands raw in a form, so what a form reads specially takes JSON's own escapes.
    return "data=" + json.replace("&", "\\u0026").replace("+", "\\u002b").replace("%", "\\u0025");
}

} // namespace

void SMADTool::rquestAdvByadvModel(const AdEntryPtr& entry, QSizeF size, Callback<const SMADModel&> success,
                                   OnAdMiss failure)
{
    const PartnerCall call{entry, failure};
    if (!call.require(Partner, {AppId, Secret}))
        return;
    const auto read = [=](const QJsonValue& reply) {
        const SMADModel answer(reply);
        if (answer.code == "1006" || answer.code == "1009")
            entry->recordingByUQadvStatisticsType(AdStatistic::NoAd);
        else if (!answer.isServed())
            entry->recordingByUQadvStatisticsType(AdStatistic::LoadFailed);
        entry->advmodel = std::make_shared<SMADModel>(answer);
        success(answer);
    };
    call.send(partnerPost(Address::partner(Partner, "/v10/getad"), body(entry->ad_seat_id, size)), read);
}
