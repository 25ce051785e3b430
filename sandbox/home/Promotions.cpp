#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

const Topic promotions([](Server& server) {
    server.serve("V2.0/ad/ads.html", "home/top-banners.json");
    server.serve("V2.0/banner/ios/home_suspend_banner.html", "home/floating-activity.json");
    server.serve("V2.0/banner/ios/WiFi-Hot.html", "home/hot-activity.json");
    server.setting("keys/ad_network_home_interstitial", "9000002");
});

} // namespace
} // namespace sandbox
