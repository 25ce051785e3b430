#include "services/PushRouting.h"

#include "Common/json/Readers.h"
#include "platform/core/Runtime.h"
#include "routes/VideoRoutes.h"
#include "routes/WebRoutes.h"

namespace {

constexpr auto WebPageMessage = "4";
constexpr auto ProductMessage = "5";
constexpr auto VideoProduct = "01";
constexpr int VideoCategoryBanner = 1;

struct Launch {
    std::optional<QJsonObject> firstPayload;
};

std::optional<routes::Web> webPageOf(const HomePageBannerItem& banner)
{
    if (banner.cat_type != "03" && banner.cat_type != "04")
        return std::nullopt;
    return routes::Web{.url = banner.wap_url,
                       .title = banner.cat_title,
                       .needHideShare = true,
                       .cat_title = banner.cat_title,
                       .image_url = banner.img_url,
                       .content = banner.cat_content};
}

} // namespace

Page* PublicConfig::getViewControl(const QJsonObject& payload)
{
    const QString type = UQstringForKey(payload, "type");
    if (type == WebPageMessage) {
        QString title = UQstringForKey(payload, "webtitle");
        if (title.isEmpty())
            title = getStringValueForKey(payload["aps"], "alert");
        return routes::make(
            routes::Web{.url = UQstringForKey(payload, "page"), .title = title, .cat_title = title});
    }
    if (type == ProductMessage && UQstringForKey(payload, "productType") == VideoProduct)
        return routes::make(routes::Video{.id = QString::number(longForKey(payload, "productId"))});
    return nullptr;
}

void PublicConfig::pushVCByHomePageBanner(const HomePageBannerItem& banner)
{
    if (const auto webPage = webPageOf(banner))
        routes::push(*webPage);
    else if (banner.product_type == VideoCategoryBanner)
        routes::push(routes::VideoCategory{.catId = banner.cat_id, .title = banner.cat_title});
}

Page* PublicConfig::getVCByHomePageModel(const HomePageBannerItem& banner)
{
    const auto webPage = webPageOf(banner);
    return webPage ? routes::make(*webPage) : nullptr;
}

void PublicConfig::setFirstPushVCData(const QJsonObject& payload)
{
    if (!shared<Launch>().firstPayload)
        shared<Launch>().firstPayload = payload;
}

std::optional<QJsonObject> PublicConfig::getFirstPushVCData()
{
    return shared<Launch>().firstPayload;
}
