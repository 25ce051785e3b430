#include "ads/partners/AdwoTool.h"

#include "Common/http/Address.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "Common/network/CommonUtil.h"
#include "Common/network/Reachability.h"
#include "ads/partners/AdDevice.h"
#include "platform/core/Runtime.h"
#include "platform/device/Identity.h"

#include <QHostAddress>

AdwoModelItem AdwoModelItem::from(const QJsonValue& json)
{
    return {
        .actiontype = numberUQstringForKey(json, "actiontype"),
        .target = UQstringForKey(json, "target"),
        .feeds = {.img = UQstringForKey(json["feeds"], "img"), .txt = UQstringForKey(json["feeds"], "txt")},
        .showbeacons = Tracking::addressesOf(json["showbeacons"]),
        .beacons = Tracking::addressesOf(json["beacons"]),
    };
}

AdwoModel::AdwoModel(const QJsonValue& reply)
    : resultcode(intForKey(reply, "resultcode")), ad(AdwoModelItem::from(reply["ad"]))
{
}

void AdwoModel::displayEvent() const
{
    Tracking::ping(ad.showbeacons);
}

void AdwoModel::clickEvent() const
{
    Tracking::ping(ad.beacons);
}

std::optional<AdLanding> AdwoModel::landing(bool isShareable) const
{
    if (ad.actiontype == "1")
        return AdLanding::inside(ad.target, "Quorin健康", isShareable);
    return ad.actiontype == "3" ? AdLanding::outside(ad.target) : AdLanding();
}

namespace {

constexpr auto Partner = "adwo";

QJsonObject device(const QString& ip)
{
    return {
        {"ip", QHostAddress(ip).isNull() ? CommonUtil::NoAddress : ip},
        {"idfa", ZVCommonTool::getIdfaString()},
        {"net", Reachability::isNetworkReachableViaWiFi() ? "1" : "0"},
        {"osv", Device::systemVersion()},
        {"bn", Device::hardwareIdentifier()},
        {"sw", QString::number(Device::screenPixels().width())},
        {"sh", QString::number(Device::screenPixels().height())},
    };
}

QByteArray body(const QString& seatId, AdKind kind, QSizeF size, const QString& ip)
{
    const QString width = QString::number(int(size.width()));
    const QString height = QString::number(int(size.height()));
    const QJsonObject feeds =
        kind == AdKind::InFeed
            ? QJsonObject{{"imgw", "300"}, {"imgh", "200"}, {"tlen", "0"}, {"desclen", "0"}, {"sumlen", "0"}}
            : QJsonObject{{"imgw", width}, {"imgh", height}};
    return jsonBytes(QJsonObject{
        {"format", "3"},
        {"pid", seatId},
        {"w", width},
        {"h", height},
        {"app", QJsonObject{{"name", AdDevice::appName()},
                            {"pn", Device::bundleIdentifier()},
                            {"ver", appVersion()}}},
        {"dev", device(ip)},
        {"feeds", feeds},
    });
}

} // namespace

void AdwoTool::requestWithAdvModel(const AdEntryPtr& entry, AdKind kind, QSizeF size,
                                   Callback<const AdwoModel&> success, OnAdMiss failure)
{
    const PartnerCall call{entry, failure};
    if (!call.require(Partner))
        return;
    const auto read = [=](const QJsonValue& reply) {
        const AdwoModel answer(reply);
        if (answer.resultcode == AdwoModel::Served)
            success(answer);
        else
            call.miss(answer.resultcode == AdwoModel::NoAd ? AdStatistic::NoAd : AdStatistic::LoadFailed);
    };
    const auto send = [=](const QString& ip) {
        HttpRequest request = partnerPost(Address::partner(Partner, "/rapi"),
                                          body(entry->ad_seat_id, kind, size, ip), "application/json");
        request.timeout = 15s;
        call.send(request, read);
    };
    CommonUtil::getInternetIpSuccess({appLifetime(), send});
}
