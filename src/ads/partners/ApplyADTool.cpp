#include "ads/partners/ApplyADTool.h"

#include "Common/http/Address.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "Common/network/CommonUtil.h"
#include "ads/partners/AdDevice.h"
#include "models/Records.h"
#include "platform/device/Identity.h"

ApplyADItemModel ApplyADItemModel::from(const QJsonValue& json)
{
    return {
        .admt = intForKey(json, "admt"),
        .adm = UQstringForKey(json, "adm"),
        .adhtml = UQstringForKey(json, "adhtml"),
        .url = UQstringForKey(json, "url"),
        .displaytitle = UQstringForKey(json, "displaytitle"),
        .imgtracking = Tracking::addressesOf(json["imgtracking"]),
        .thclkurl = Tracking::addressesOf(json["thclkurl"]),
    };
}

ApplyADModel::ApplyADModel(const QJsonValue& reply)
    : isSuccess(longForKey(reply, "returncode") == 200),
      adNum(longForKey(reply, "adnum")),
      ads(recordsFrom<ApplyADItemModel>(reply["ads"]))
{
}

void ApplyADModel::displayEvent() const
{
    if (adNum > 0)
        Tracking::ping(ads.value(0).imgtracking);
}

void ApplyADModel::clickEvent() const
{
    if (adNum > 0)
        Tracking::ping(ads.value(0).thclkurl);
}

QString ApplyADTool::getTypeStrBytype(AdKind kind)
{
    switch (kind) {
    case AdKind::Splash:
        return "2";
    case AdKind::Popup:
        return "4";
    case AdKind::InFeed:
        return "7";
    default:
        return "(null)"; // The server knows a banner by this text.
    }
}

QString ApplyADTool::getconnect()
{
    return AdDevice::connection(
        {.wifi = "3", .cellular2G = "1", .cellular3G = "2", .cellular4G = "4", .none = "5"});
}

int ApplyADTool::getCarrier()
{
    return AdDevice::carrierNumber(AdDevice::carrier(), 4);
}

namespace {

QString query(const QString& seatId, AdKind kind, QSizeF size, const QString& ip)
{
    // The server decodes appname and ua twice.
    return partnerQuery({
        {"adid", seatId},
        {"adtype", ApplyADTool::getTypeStrBytype(kind)},
        {"width", size.width()},
        {"height", size.height()},
        {"devicetype", "1"},
        {"os", "1"},
        {"osv", Device::systemVersion()},
        {"pkgname", Device::bundleIdentifier()},
        {"appname", Address::escape(AdDevice::appName())},
        {"ua", CommonUtil::getUserAgentStr()},
        {"uuid", ZVCommonTool::getIdfaString()},
        {"mac", AdDevice::mac()},
        {"anid", ""},
        {"pw", size.width()},
        {"ph", size.height()},
        {"carrier", ApplyADTool::getCarrier()},
        {"conn", ApplyADTool::getconnect()},
        {"ip", ip},
        {"density", AdDevice::density()},
        {"brand", "apple"},
        {"model", "iphone"},
        {"trq", "0"},
    });
}

bool fill(AdEntry& entry, const ApplyADItemModel& ad)
{
    if (ad.admt == ApplyADItemModel::Html) {
        entry.uqadvDisplayType = AdEntry::DisplayType::Html;
        entry.displayHtml = ad.adhtml;
    } else if (ad.admt == ApplyADItemModel::Picture) {
        entry.uqadvDisplayType = AdEntry::DisplayType::Picture;
        entry.displaySource = ad.adm;
        entry.url = ad.url;
    } else {
        return false;
    }
    entry.displayTitle = ad.displaytitle;
    return true;
}

} // namespace

void ApplyADTool::requestWithAdvModel(const AdEntryPtr& entry, AdKind kind, QSizeF size,
                                      Callback<const ApplyADModel&> success, OnAdMiss failure)
{
    const PartnerCall call{.failure = failure};
    const auto read = [=](const QJsonValue& reply) {
        const ApplyADModel answer(reply);
        if (answer.isSuccess && fill(*entry, answer.ads.value(0)))
            success(answer);
        else
            call.miss(AdStatistic::NoAd);
    };
    AdDevice::withAddress([=](const QString& ip) {
        const QString path = "webapi/tp/ad/apply?" + query(entry->ad_seat_id, kind, size, ip);
        call.send({.url = Address::make(Base::AdServer, path)}, read);
    });
}
