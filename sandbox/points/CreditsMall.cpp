#include "sandbox/common/SamplePage.h"
#include "sandbox/server/Server.h"

#include <QUrl>
#include <QUrlQuery>

namespace sandbox {
namespace {

struct Item {
    const char* id;
    const char* name;
    int points;
};
constexpr Item Items[] = {
    {"1", "上网加速卡（1天）", 100},
    {"2", "健康体检优惠券", 200},
    {"3", "养生茶一盒", 800},
};

QString mallAddress(const Request& r, const QString& page)
{
    return r.backend.otherAddress + "/credits/" + page;
}

/// The mall keeps one login, that of the last auto-login.
QString mallUser(Request& r)
{
    return r.state("points/credits-mall").value("uid").toString();
}

Reply autoLoginAddress(Request& r)
{
    const QString target = r["dbredirect"].isEmpty() ? mallAddress(r, "home") : r["dbredirect"];
    QUrlQuery query;
    query.addQueryItem("uid", QString(QUrl::toPercentEncoding(r["uid"])));
    query.addQueryItem("dbredirect", QString(QUrl::toPercentEncoding(target)));
    return ok(mallAddress(r, "autoLogin/autologin?") + query.toString(QUrl::FullyEncoded));
}

Reply autoLogin(Request& r)
{
    r.state("points/credits-mall")["uid"] = r["uid"];
    const QUrl target(r["dbredirect"]);
    // Only the mall's own pages.
    if (!target.toString().startsWith(mallAddress(r, {})))
        return redirectTo(mallAddress(r, "home"));
    return redirectTo(target.toString(QUrl::FullyEncoded));
}

QString link(const QString& address, const QString& text, bool button = false)
{
    return QString("<p><a%1 href=\"%2\">%3</a></p>").arg(button ? " class=\"button\"" : "", address, text);
}

Reply home(Request& r)
{
    const QString user = mallUser(r);
    QString body = user.isEmpty() ? "<p class=\"note\">登录后可用积分兑换好礼</p>"
                                        + link("objc://duiba/login", "登录", true)
                                  : QString("<p class=\"note\">欢迎你，用户%1</p>").arg(user);
    for (const Item& item : Items)
        body += QString("<div class=\"card\">%1<p>%2积分</p></div>")
                    .arg(link(mallAddress(r, "item?id=%1&dbnewopen").arg(item.id), item.name))
                    .arg(item.points);
    return samplePage(r, "积分商城", body);
}

Reply item(Request& r)
{
    const auto found = std::ranges::find_if(Items, [&](const Item& item) { return r["id"] == item.id; });
    if (found == std::end(Items))
        return samplePage(r, "积分商城", "<p>该商品已下架</p>" + link(mallAddress(r, "home?dbback"), "返回"));
    const QString body = QString("<p>%1积分</p>").arg(found->points)
                         + link(mallAddress(r, "home?dbbackrefresh"), "兑换并返回首页", true)
                         + link(mallAddress(r, "home?dbback"), "返回")
                         + link(mallAddress(r, "home?dbbackroot"), "回到首页");
    return samplePage(r, found->name, body);
}

const Topic creditsMall([](Server& server) {
    server.setting("partners/credits_mall", "{{other}}/");
    server.on("V2.0/duiba/autologin.json", autoLoginAddress);
    server.on("credits/autoLogin/autologin", autoLogin);
    server.on("credits/home", home);
    server.on("credits/item", item);
});

} // namespace
} // namespace sandbox
