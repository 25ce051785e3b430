#include "ads/partners/AdViewADTool.h"

#include "Common/crypto/Digests.h"
#include "Common/http/Address.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "ads/partners/AdDevice.h"
#include "models/Records.h"
#include "platform/device/Identity.h"

namespace {

constexpr auto Partner = "adview";
constexpr auto AppId = "adview_app_id";
constexpr auto Secret = "adview_secret";

AdViewADModelItem::Form formOf(int creativeType)
{
    using enum AdViewADModelItem::Form;
    switch (creativeType) {
    case 0:
    case 3:
    case 5:
        return Picture;
    case 4:
        return Html;
    case 8:
        return Native;
    default:
        return Unsupported;
    }
}

QString landingAddressOf(const QJsonValue& ad)
{
    for (const char* key : {"al", "fallback", "dl"}) {
        if (const QString address = UQstringForKey(ad, key); !address.isEmpty())
            return address;
    }
    return {};
}

QString query(const QString& seatId, AdKind kind, QSizeF size)
{
    const QString os = "1";
    const QString idfa = ZVCommonTool::getIdfaString();
    const QString carrier = AdViewADTool::checkCarrier();
    const QString time = QString::number(Clock::now().toMSecsSinceEpoch());
    const QString signedText = configuredKey(AppId) + idfa + os + carrier + Device::bundleIdentifier() + time
                               + configuredKey(Secret);
    Parameters pairs{
        {"n", "1"},
        {"appid", configuredKey(AppId)},
        {"pt", AdViewADTool::getAdvValue(kind)},
        {"w", size.width()},
        {"h", size.height()},
        {"os", os},
        {"bdr", Device::systemVersion()},
        {"sn", idfa},
        {"idfa", idfa},
        {"idfv", Device::vendorIdentifier()},
        {"nop", carrier},
        {"ua", Device::webUserAgent()},
        {"tm", "0"},
        {"pack", Device::bundleIdentifier()},
        {"time", time},
        {"token", md5HexDigest(signedText)},
        {"html5", "0"},
    };
    if (kind == AdKind::InFeed)
        pairs.append({"posId", seatId});
    return partnerQuery(pairs);
}

} // namespace

AdViewADNativeModelImage AdViewADNativeModelImage::from(const QJsonValue& json)
{
    return {UQstringForKey(json, "url")};
}

AdViewADModelItem AdViewADModelItem::from(const QJsonValue& json)
{
    return {
        .form = formOf(intForKey(json, "at")),
        .xs = UQstringForKey(json, "xs"),
        .api = Tracking::addressesOf(json["api"]),
        .native = {.title = UQstringForKey(json["native"], "title"),
                   .images = recordsFrom<AdViewADNativeModelImage>(json["native"]["images"])},
        .landingAddress = landingAddressOf(json),
        .es = Tracking::delayTableOf(json["es"]),
        .ec = Tracking::addressesOf(json["ec"]),
    };
}

AdViewADModel::AdViewADModel(const QJsonValue& reply)
    : isServed(intForKey(reply, "res") == 1),
      co(intForKey(reply, "co")),
      ad(recordsFrom<AdViewADModelItem>(reply["ad"]))
{
}

void AdViewADModel::displayEvent() const
{
    Tracking::ping(ad.value(0).es);
}

void AdViewADModel::clickEvent() const
{
    Tracking::ping(ad.value(0).ec);
}

int AdViewADTool::getAdvValue(AdKind kind)
{
    switch (kind) {
    case AdKind::Splash:
        return 4;
    case AdKind::Popup:
        return 1;
    case AdKind::InFeed:
        return 6;
    default:
        return 0;
    }
}

QString AdViewADTool::checkCarrier()
{
    using AdDevice::Carrier;
    const Carrier carrier = AdDevice::carrier();
    return AdDevice::carrierCode(carrier == Carrier::NoSim ? Carrier::Mobile : carrier);
}

void AdViewADTool::requestWithAdvModel(const AdEntryPtr& entry, AdKind kind, QSizeF size,
                                       Callback<const AdViewADModel&> success, OnAdMiss failure)
{
    const PartnerCall call{entry, failure};
    if (!call.require(Partner, {AppId, Secret}))
        return;
    const auto read = [=](const QJsonValue& reply) {
        const AdViewADModel answer(reply);
        if (!answer.isServed)
            return call.miss(AdStatistic::LoadFailed);
        if (answer.co <= 0 || answer.ad.isEmpty())
            return call.miss(AdStatistic::NoAd);
        entry->advmodel = std::make_shared<AdViewADModel>(answer);
        success(answer);
    };
    const QString path = "/agent/openRequest.do?" + query(entry->ad_seat_id, kind, size);
    call.send({.url = Address::partner(Partner, path)}, read);
}
