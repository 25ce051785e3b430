#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

const Topic store([](Server& server) {
    server.setting("partners/app_store", "https://store.example/app/quorin");
    server.on("V2.0/invite_comment/comment_popup.json", [](Request&) { return ok(false); });
    server.setting("keys/ad_network_splash", "9000002");
});

const Topic weChatLogin([](Server& server) {
    server.setting("partners/wechat", "{{other}}");
    server.setting("keys/wechat_app_id", "sandbox-wechat-id");
    server.setting("keys/wechat_secret", "sandbox-wechat-secret");

    const auto token = [](Request& r) {
        return json(
            QJsonObject{{"access_token", "sandbox-token-" + r.nextId()}, {"openid", "sandbox-open-id"}});
    };
    server.on("sns/oauth2/access_token", token);
    server.on("sns/oauth2/refresh_token", token);
    server.on("sns/userinfo", [](Request& r) {
        return json(QJsonObject{{"openid", r["openid"]}, {"nickname", "湖滨小鹿"}});
    });
});

} // namespace
} // namespace sandbox
