#include "services/PushRouting.h"

#include "platform/core/Runtime.h"
#include "routes/VideoRoutes.h"
#include "routes/WebRoutes.h"
#include "services/PushTable.h"

namespace {

constexpr int VideoCategoryBanner = 1;

struct Launch {
    std::optional<PushMessage> firstMessage;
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

Page* PublicConfig::getViewControl(const PushMessage& message)
{
    return pushPageOf(message);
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

void PublicConfig::setFirstPushVCData(const PushMessage& message)
{
    if (!shared<Launch>().firstMessage)
        shared<Launch>().firstMessage = message;
}

std::optional<PushMessage> PublicConfig::getFirstPushVCData()
{
    return shared<Launch>().firstMessage;
}
