#include "api/ActivityBannerCalls.h"

#include "Common/json/Readers.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

Call targetedBanner(Effect effect, const QString& path)
{
    return get(effect, Base::Main, path, {common::connection, common::appVersion});
}

} // namespace

void HTTPRequest::getHotActivity(Callback<const QJsonObject&> success, OnError failure)
{
    const auto newest = [](const QJsonValue& result) {
        return arrayObjectForKey(result, "banner").at(0).toObject();
    };
    get(Read, Base::Main, "banner/ios/WiFi-Hot.html", {common::sn}).read(newest, success, failure);
}

void HTTPRequest::getFreeFifiActivity(OnReply success, OnError failure)
{
    get(Read, Base::Main, "banner/ios/free_wifi.html", {common::sn}).reply(success, failure);
}

void HTTPRequest::getIntegralActivity(OnReply success, OnError failure)
{
    get(Read, Base::Main, "banner/ios/Integral_mall_banner", {common::sn}).reply(success, failure);
}

void HTTPRequest::getLottery_activity(OnReply success, OnError failure)
{
    targetedBanner(Read, "banner/ios/Lottery_activity_2.json")
        .refusal("首页配置获取失败")
        .reply(success, failure);
}

void HTTPRequest::getHomeBigActivity(OnRecords<HomePageBannerItem> success, OnError failure)
{
    targetedBanner(Read, "banner/ios/home_big_banner.html")
        .refusal("获取失败")
        .records("banner", success, failure);
}

void HTTPRequest::getHomeSuspendBanner(OnRecords<HomePageBannerItem> success, OnError failure)
{
    targetedBanner(Read, "banner/ios/home_suspend_banner.html")
        .refusal("获取失败")
        .records("banner", success, failure);
}
