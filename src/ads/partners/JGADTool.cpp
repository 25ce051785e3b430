#include "ads/partners/JGADTool.h"

#include "Common/http/Address.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "ads/partners/AdDevice.h"
#include "models/Records.h"
#include "platform/device/Identity.h"
#include "platform/view/Screen.h"

namespace {

constexpr auto Partner = "jg";

/// This partner sends its tracking addresses unescaped.
QStringList escapedAddressesOf(const QJsonValue& list)
{
    QStringList addresses = Tracking::addressesOf(list);
    std::ranges::transform(addresses, addresses.begin(), Address::escape);
    return addresses;
}

QString query(const QString& seatId, QSizeF size, const QString& adType, const QString& ip)
{
    Parameters pairs{
        {"osv", Device::systemVersion()},
        {"adtype", adType},
        {"width", qRound(size.width())},
        {"height", qRound(size.height())},
        {"pkgname", Device::bundleIdentifier()},
        {"appname", AdDevice::appName()},
        {"ua", Device::webUserAgent()},
        {"os", "1"},
        {"carrier", "1"},
        {"conn", "2"},
        {"ip", ip},
        {"density", AdDevice::density()},
        {"brand", "apple"},
        {"model", "apple"},
        {"uuid", ZVCommonTool::getIdfaString()},
        {"mac", AdDevice::mac()},
        {"pw", Screen::Width},
        {"ph", Screen::Height},
        {"devicetype", "1"},
    };
    pairs.removeIf([](const Parameter& pair) { return pair.value.isEmpty(); });
    return (seatId.isEmpty() ? QString() : partnerQuery({{"adid", seatId}})) + '&' + partnerQuery(pairs);
}

} // namespace

JGADItemModel JGADItemModel::from(const QJsonValue& json)
{
    return {
        .adm = UQstringForKey(json, "adm"),
        .displaytitle = UQstringForKey(json, "displaytitle"),
        .imgurl = UQstringForKey(json, "imgurl"),
        .clickurl = UQstringForKey(json, "clickurl"),
        .imgtracking = escapedAddressesOf(json["imgtracking"]),
        .thclkurl = escapedAddressesOf(json["thclkurl"]),
    };
}

JGADModel::JGADModel(const QJsonValue& reply)
{
    if (UQstringForKey(reply, "returncode") == "200")
        ads = recordsFrom<JGADItemModel>(reply["ads"]);
}

void JGADModel::displayEvent() const
{
    Tracking::ping(ads.value(0).imgtracking);
}

void JGADModel::clickEvent() const
{
    Tracking::ping(ads.value(0).thclkurl);
}

std::optional<AdLanding> JGADModel::landing(bool) const
{
    return AdLanding::inside(ads.value(0).clickurl, ads.value(0).displaytitle);
}

QString JGADTool::adTypeOf(AdKind kind)
{
    return kind == AdKind::Splash ? "2" : kind == AdKind::Popup ? "4" : "7";
}

void JGADTool::requestByadid(const QString& seatId, QSizeF size, const QString& adType,
                             Callback<const JGADModel&> success, OnAdMiss failure)
{
    const PartnerCall call{.failure = failure};
    if (!call.require(Partner))
        return;
    const auto read = [=](const QJsonValue& reply) {
        const JGADModel answer(reply);
        if (answer.ads.isEmpty())
            call.miss(AdStatistic::LoadFailed);
        else
            success(answer);
    };
    AdDevice::withAddress([=](const QString& ip) {
        call.send({.url = Address::partner(Partner, "/api.m?" + query(seatId, size, adType, ip)),
                   .headers = {{"User-Agent", Device::webUserAgent()}}},
                  read);
    });
}
