#include "sandbox/server/Server.h"
#include "sandbox/web/Merchant.h"

namespace sandbox {
namespace {

const Topic partners([](Server& server) {
    server.setting("keys/alipay_partner", merchant::Partner);
    server.setting("keys/alipay_seller", merchant::Seller);
    server.setting("keys/alipay_private_key", merchant::PrivateKey);
    server.setting("partners/alipay_show", "{{other}}/pages/merchant");
    server.setting("partners/weibo_web", "http://weibo.example");
    server.setting("partners/blocked_ads", "http://ads.example");
    server.setting("partners/app_market", "{{other}}/pages/market");
});

} // namespace
} // namespace sandbox
