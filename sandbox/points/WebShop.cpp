#include "sandbox/common/SamplePage.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

/// The shop's pages ask who the user is as soon as the application has seen them load.
const QString ShopScript = R"(
<script>
window.shop = {
  ready() {
    location.href = 'webshop://web_ready';
    setTimeout(() => { location.href = 'webshop://check_login'; }, 50);
  },
  share() {
    location.href = 'webshop://share_data?title=' + encodeURIComponent(document.title)
      + '&link=' + encodeURIComponent(location.href);
  },
  login(user) {
    document.getElementById('user').textContent = '欢迎你，' + user.nickname + '（' + user.telephone + '）';
  },
};
</script>)";

Reply home(Request& r)
{
    return samplePage(
        r, "健康好物",
        "<p class=\"note\" id=\"user\">正在确认你的身份…</p>"
        "<div class=\"card\"><p><a href=\"goods?id=1\">家用电子血压计</a></p><p>¥199.00</p></div>"
        "<div class=\"card\"><p><a href=\"goods?id=2\">无糖燕麦片</a></p><p>¥39.90</p></div>"
            + ShopScript);
}

Reply goods(Request& r)
{
    const QString name = r["id"] == "1" ? "家用电子血压计" : "无糖燕麦片";
    return samplePage(r, name,
                      "<p class=\"note\" id=\"user\">正在确认你的身份…</p><p>正品保障，七天无理由退换。</p>"
                          + ShopScript);
}

const Topic webShop([](Server& server) {
    server.setting("partners/web_shop", "{{other}}");
    server.on("webshop/home", home);
    server.on("webshop/goods", goods);
});

} // namespace
} // namespace sandbox
