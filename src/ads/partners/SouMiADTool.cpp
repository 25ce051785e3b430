#include "ads/partners/SouMiADTool.h"

#include "Common/http/Address.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "ads/partners/AdDevice.h"
#include "models/Records.h"
#include "platform/core/Runtime.h"
#include "platform/device/Identity.h"
#include "platform/device/Network.h"
#include "platform/view/Screen.h"

SouMiADNative_material SouMiADNative_material::from(const QJsonValue& json)
{
    return {
        .Title = UQstringForKey(json, "Title"),
        .Image_url = UQstringForKey(json, "Image_url"),
        .Click_url = UQstringForKey(json, "Click_url"),
        .Impression_log_url = Tracking::addressesOf(json["Impression_log_url"]),
        .Click_monitor_url = Tracking::addressesOf(json["Click_monitor_url"]),
    };
}

SouMiADModelItem SouMiADModelItem::from(const QJsonValue& json)
{
    SouMiADModelItem ad{.isHtml = UQstringForKey(json, "Material_type") == "0",
                        .Html_snippet = UQstringForKey(json, "Html_snippet")};
    if (const QJsonValue material = json["Native_material"]; material.isObject())
        ad.native = SouMiADNative_material::from(material);
    return ad;
}

SouMiADModel::SouMiADModel(const QJsonValue& reply)
    : Success(boolForKey(reply, "Success")), Ads(recordsFrom<SouMiADModelItem>(reply["Ads"]))
{
}

void SouMiADModel::displayEvent() const
{
    if (const auto material = Ads.value(0).native)
        Tracking::ping(material->Impression_log_url);
}

void SouMiADModel::clickEvent() const
{
    if (const auto material = Ads.value(0).native)
        Tracking::ping(material->Click_monitor_url);
}

int SouMiADTool::adslottype(AdKind kind)
{
    return kind == AdKind::Splash ? 3 : kind == AdKind::Popup ? 2 : 0;
}

QString SouMiADTool::getconnecttype()
{
    return AdDevice::connection(
        {.wifi = "wifi", .cellular2G = "2g", .cellular3G = "3g", .cellular4G = "4g", .none = "wifi"});
}

namespace {

constexpr auto Partner = "soumi";

QByteArray body(const QString& seatId, AdKind kind, QSizeF size)
{
    // The partner takes the advertising id as "imei", and the screen's width as "screendensity".
    return jsonBytes(QJsonObject{
        {"dversion", Device::systemVersion()},
        {"countrycode", "CN"},
        {"apiver", 1},
        {"width", size.width()},
        {"height", size.height()},
        {"simcountryiso", ""},
        {"imei", ZVCommonTool::getIdfaString()},
        {"wifibssid", Device::network().bssid},
        {"wifissid", Device::network().wifiName},
        {"dlanguage", "zh"},
        {"appversion", appVersion()},
        {"appid", seatId},
        {"adslottype", SouMiADTool::adslottype(kind)},
        {"screendensity", Screen::Width},
        {"screentype", 2},
        {"dmanufacturer", "apple"},
        {"pkgname", Device::bundleIdentifier()},
        {"simNetworkOperator", ""},
        {"connecttype", SouMiADTool::getconnecttype()},
        {"macadd", AdDevice::mac()},
        {"devicename", Device::systemName()},
        {"uuid", ZVCommonTool::getAppUUID()},
    });
}

bool fill(AdEntry& entry, const SouMiADModelItem& ad)
{
    entry.uqadvDisplayType = ad.isHtml ? AdEntry::DisplayType::Html : AdEntry::DisplayType::Picture;
    if (ad.isHtml) {
        entry.displayHtml = ad.Html_snippet;
    } else if (ad.native) {
        entry.displayTitle = ad.native->Title;
        entry.displaySource = ad.native->Image_url;
        entry.url = ad.native->Click_url;
    }
    return ad.isHtml || ad.native;
}

} // namespace

void SouMiADTool::requestWithAdvModel(const AdEntryPtr& entry, AdKind kind, QSizeF size,
                                      Callback<const SouMiADModel&> success, OnAdMiss failure)
{
    const PartnerCall call{entry, failure};
    if (!call.require(Partner))
        return;
    const auto read = [=](const QJsonValue& reply) {
        if (reply.isUndefined())
            return call.miss(AdStatistic::LoadFailed);
        const SouMiADModel answer(reply);
        entry->advmodel = std::make_shared<SouMiADModel>(answer);
        if (answer.Success && fill(*entry, answer.Ads.value(0)))
            success(answer);
        else
            call.miss(AdStatistic::NoAd);
    };
    call.send(partnerPost(Address::partner(Partner, "/yi/?"), body(entry->ad_seat_id, kind, size)), read);
}
