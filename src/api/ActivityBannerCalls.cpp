#include "api/ActivityBannerCalls.h"

#include "api/frame/Call.h"

using namespace api;

namespace {

Call targetedBanner(const QString& path)
{
    return get(Base::Main, path, {common::sn, common::mac, common::appVersion});
}

QJsonArray bannerEntries(const QJsonValue& result)
{
    return result["banner"].toArray();
}

} // namespace

void HTTPRequest::getHotActivity(OnReply success, OnError failure)
{
    get(Base::Main, "banner/ios/WiFi-Hot.html", {common::sn}).result(success, failure);
}

void HTTPRequest::getFreeFifiActivity(OnReply success, OnError failure)
{
    get(Base::Main, "banner/ios/free_wifi.html", {common::sn}).result(success, failure);
}

void HTTPRequest::getIntegralActivity(OnReply success, OnError failure)
{
    get(Base::Main, "banner/ios/Integral_mall_banner", {common::sn}).result(success, failure);
}

void HTTPRequest::getLottery_activity(OnReply success, OnError failure)
{
    targetedBanner("banner/ios/Lottery_activity_2.json").refusal("首页配置获取失败").reply(success, failure);
}

void HTTPRequest::getHomeBigActivity(OnList success, OnError failure)
{
    targetedBanner("banner/ios/home_big_banner.html")
        .refusal("获取失败")
        .read(bannerEntries, success, failure);
}

void HTTPRequest::getHomeSuspendBanner(OnList success, OnError failure)
{
    targetedBanner("banner/ios/home_suspend_banner.html")
        .refusal("获取失败")
        .read(bannerEntries, success, failure);
}
