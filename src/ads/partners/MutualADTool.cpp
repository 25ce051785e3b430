#include "ads/partners/MutualADTool.h"

#include "Common/http/Address.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "Common/network/CommonUtil.h"
#include "ads/partners/AdDevice.h"
#include "platform/core/Runtime.h"
#include "platform/device/Identity.h"

MutualADModel::MutualADModel(const QJsonValue& ad)
    : title(UQstringForKey(ad, "title")),
      src(UQstringForKey(ad, "src")),
      url(UQstringForKey(ad, "url")),
      imp(Tracking::delayTableOf(ad["imp"])),
      clk(Tracking::addressesOf(ad["clk"]))
{
}

void MutualADModel::displayEvent() const
{
    Tracking::ping(imp);
}

void MutualADModel::clickEvent() const
{
    Tracking::ping(clk);
}

int MutualADTool::getMobileOt()
{
    return AdDevice::carrierNumber(AdDevice::carrier());
}

namespace {

constexpr auto Partner = "mutual";

/// Written by hand, because the partner takes a cellular network as a bare word, which is not JSON.
QString deviceObject(QSizeF size)
{
    const QString network = AdDevice::connection(
        {.wifi = "1", .cellular2G = "2G", .cellular3G = "3G", .cellular4G = "4G", .none = "0"});
    return QString(R"({"udid":%1,"identify_type":"idfa","vendor":"apple","model":"iphone","os":2,)"
                   R"("os_version":%2,"network":%3,"operator":%4,"density":%5,"width":%6,"height":%7})")
        .arg(QString(jsonBytes(ZVCommonTool::getIdfaString())), QString(jsonBytes(Device::systemVersion())),
             network, QString::number(MutualADTool::getMobileOt()), QString::number(AdDevice::density()),
             QString::number(qRound(size.width())), QString::number(qRound(size.height())));
}

QString query(const QString& seatId, QSizeF size, const QString& ip)
{
    return partnerQuery({
        {"ip", ip},
        {"ua", CommonUtil::getUserAgentStr()}, // The partner decodes it twice.
        {"si", seatId},
        {"app_version", appVersion()},
        {"mimes", "icon"},
        {"v", "1.2.1"},
        {"device", deviceObject(size)},
    });
}

} // namespace

void MutualADTool::requestWithAdvModel(const AdEntryPtr& entry, QSizeF size,
                                       Callback<const MutualADModel&> success, OnAdMiss failure)
{
    const PartnerCall call{entry, failure};
    if (!call.require(Partner))
        return;
    const auto read = [=](const QJsonValue& reply) {
        const QJsonArray ads = arrayObjectForKey(reply, "ad");
        if (ads.isEmpty())
            return call.miss(reply.isUndefined() ? AdStatistic::LoadFailed : AdStatistic::NoAd);
        const MutualADModel answer(ads.first());
        entry->advmodel = std::make_shared<MutualADModel>(answer);
        entry->displaySource = answer.src;
        entry->displayTitle = answer.title;
        entry->url = answer.url;
        success(answer);
    };
    AdDevice::withAddress([=](const QString& ip) {
        call.send({.url = Address::partner(Partner, "/s2s?" + query(entry->ad_seat_id, size, ip))}, read);
    });
}
