#include "ads/partners/YNADTool.h"

#include "Common/crypto/Aes.h"
#include "Common/http/Address.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "Common/network/Reachability.h"
#include "Common/text/Encodings.h"
#include "ads/partners/AdDevice.h"
#include "platform/controls/ImageView.h"
#include "platform/core/Runtime.h"
#include "platform/device/Identity.h"

YNADModel::YNADModel(const QJsonValue& json)
    : clcUrl(UQstringForKey(json, "clcUrl")),
      noticeUrl(UQstringForKey(json, "noticeUrl")),
      imgSrc(UQstringForKey(json, "imgSrc")),
      adLogo(UQstringForKey(json, "adLogo")),
      adText(UQstringForKey(json, "adText"))
{
}

void YNADModel::displayEvent() const
{
    Tracking::ping(QStringList{noticeUrl});
}

void YNADModel::setImageBy(View& view) const
{
    const auto mark = [&view](const QString& url, const Frame& fromCorner) {
        if (!url.isEmpty())
            view.add<ImageView>(fromCorner.translated(view.bounds().bottomRight()))->setImageWithURL(url);
    };
    mark(adText, {-45, -17, 25, 13});
    mark(adLogo, {-20, -21, 20, 21});
}

QString YNADTool::getCt()
{
    return Reachability::isNetworkReachableViaWiFi() ? "100" : "0";
}

int YNADTool::getMobileOt()
{
    return AdDevice::carrierNumber(AdDevice::carrier());
}

namespace {

constexpr auto Partner = "yn";
constexpr auto Key = "yn_key";

QString encryptedQuery(const QString& seatId, QSizeF size)
{
    const QString plain = partnerQuery({
        {"code_id", seatId},
        {"os_ver", Device::systemVersion()},
        {"app_ver", appVersion()},
        {"idfa", ZVCommonTool::getIdfaString()},
        {"mac", AdDevice::mac()},
        {"sw", size.width()},
        {"sh", size.height()},
        {"ot", YNADTool::getMobileOt()},
        {"ct", YNADTool::getCt()},
    });
    return convertDataToHexStr(
        AES128EncryptWithKey(plain.toUtf8(), configuredKey(Key)).value_or(QByteArray()));
}

} // namespace

void YNADTool::rquestYNAdvByadvModel(const AdEntryPtr& entry, Placement placement, QSizeF size,
                                     Callback<const YNADModel&> success, OnAdMiss failure)
{
    const PartnerCall call{entry, failure};
    if (!call.require(Partner, {Key}))
        return;
    const auto read = [=](const QJsonValue& reply) {
        const QJsonValue ad = reply[QStringList{"full", "popup", "banner"}[int(placement)]];
        if (errorMsgOf(reply).isEmpty() && ad.isObject())
            success(YNADModel(ad));
        else
            call.miss(AdStatistic::NoAd);
    };
    call.send({.url = Address::partner(Partner, "/v/v.do", {{"p", encryptedQuery(entry->ad_seat_id, size)}}),
               .headers = {{"User-Agent", Device::webUserAgent()}},
               .timeout = 10s},
              read);
}
