#include "sandbox/cards/Cards.h"
#include "sandbox/common/SamplePage.h"
#include "sandbox/points/Balance.h"
#include "sandbox/points/Ledger.h"
#include "sandbox/server/Server.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>

namespace sandbox {
namespace {

struct Item {
    QString id;
    QString name;
    int points;
    bool isCard = false;
};

/// The speed-up cards that points buy, at the catalogue's price, and the mall's own tea.
QList<Item> itemsOf(const Request& r)
{
    QList<Item> items;
    for (const QJsonValue& card : cards::catalogue(r))
        if (const int points = card["score"].toInt(); points > 0)
            items.append({text(card["id"]), text(card["name"]), points, true});
    items.append({"3", "养生茶一盒", 800});
    return items;
}

/// What the operator and the mall share, so that only the operator can log a user in to the mall.
constexpr char MallSecret[] = "sandbox-credits-mall";

QString signatureOf(const QString& user)
{
    return QCryptographicHash::hash((user + '|' + MallSecret).toUtf8(), QCryptographicHash::Sha256).toHex();
}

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
    // The mall learns the user whom the token names, whatever the query says; a visitor stays a visitor.
    const QString user = r.isLoggedIn() ? r.userId() : QString();
    query.addQueryItem("uid", QString(QUrl::toPercentEncoding(user)));
    query.addQueryItem("sign", signatureOf(user));
    query.addQueryItem("dbredirect", QString(QUrl::toPercentEncoding(target)));
    return ok(mallAddress(r, "autoLogin/autologin?") + query.toString(QUrl::FullyEncoded));
}

Reply autoLogin(Request& r)
{
    if (r["sign"] != signatureOf(r["uid"]))
        return samplePage(r, "积分商城", "<p class=\"note\">登录链接无效</p>");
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

QString loginLink()
{
    return "<p class=\"note\">登录后可用积分兑换好礼</p>" + link("objc://duiba/login", "登录", true);
}

std::optional<Item> itemOf(const Request& r)
{
    for (const Item& item : itemsOf(r))
        if (r["id"] == item.id)
            return item;
    return std::nullopt;
}

Reply home(Request& r)
{
    const QString user = mallUser(r);
    // The operator's nickname of the user, which the application shows too.
    const QString name = r.accounts().withId(user).value("nick_name").toString();
    QString body = user.isEmpty() ? loginLink()
                                  : QString("<p class=\"note\">欢迎你，%1</p><p>可用积分：%2</p>")
                                        .arg(name.toHtmlEscaped())
                                        .arg(balanceOf(r, user).value("points").toInt());
    // What a share of the home says.
    body += "<meta name=\"description\" content=\"用积分兑换上网加速卡和养生茶\">";
    for (const Item& item : itemsOf(r))
        body += QString("<div class=\"card\">%1<p>%2积分</p></div>")
                    .arg(link(mallAddress(r, "item?id=%1&dbnewopen").arg(item.id), item.name))
                    .arg(item.points);
    return samplePage(r, "积分商城", body);
}

Reply item(Request& r)
{
    const std::optional<Item> found = itemOf(r);
    if (!found)
        return samplePage(r, "积分商城", "<p>该商品已下架</p>" + link(mallAddress(r, "home?dbback"), "返回"));
    const QString body =
        QString("<p>%1积分</p>").arg(found->points)
        + link(mallAddress(r, "exchange?id=%1&order=%2").arg(found->id, r.orderNumber()), "立即兑换", true)
        + link(mallAddress(r, "home?dbback"), "返回") + link(mallAddress(r, "home?dbbackroot"), "回到首页");
    return samplePage(r, found->name, body);
}

/// The operator's side of the mall's notice of an exchange: it takes the points from the user whom the
/// mall names, or says why not.
Reply spendNotice(Request& r)
{
    const QString user = r["uid"];
    const int points = r["credits"].toInt();
    // A notice that comes again, as after a reload of the mall's page, is answered as before.
    QJsonObject& handled = r.state("points/credits-mall-orders");
    if (const QJsonValue earlier = handled.value(r["orderNum"]); earlier.isObject())
        return json(earlier);
    if (r.accounts().withId(user).isEmpty())
        return json(QJsonObject{{"status", "fail"}, {"errorMessage", "用户不存在"}});
    if (points <= 0)
        return json(QJsonObject{{"status", "fail"}, {"errorMessage", "兑换的积分不对"}});
    QJsonObject& balance = balanceOf(r, user);
    const int held = balance.value("points").toInt();
    if (held < points) {
        return json(QJsonObject{
            {"status", "fail"},
            {"errorMessage", QString("积分不足：需要%1积分，你现有%2积分").arg(points).arg(held)}});
    }
    balance["points"] = held - points;
    // A speed-up card joins the user's cards, under the number of the mall's order.
    const QJsonObject card = cards::inCatalogue(r, r["itemCode"]);
    addLedgerEntryFor(r, user, "B", points, r["description"], text(card["img_simple_url"]));
    if (!card.isEmpty())
        cards::grant(r, user, cards::boughtWithPoints(r, card, 1, r["orderNum"]));
    const QJsonObject answer{{"status", "ok"}, {"credits", held - points}, {"bizId", r["orderNum"]}};
    handled[r["orderNum"]] = answer;
    return json(answer);
}

Reply exchange(Request& r)
{
    const std::optional<Item> found = itemOf(r);
    if (!found)
        return samplePage(r, "积分商城", "<p>该商品已下架</p>" + link(mallAddress(r, "home?dbback"), "返回"));
    const QString user = mallUser(r);
    if (user.isEmpty())
        return samplePage(r, found->name, loginLink());
    if (r["order"].isEmpty())
        return samplePage(r, "兑换失败",
                          "<p class=\"note\">兑换链接无效</p>" + link(mallAddress(r, "home?dbback"), "返回"));

    // The mall tells the operator of the exchange, and goes by the answer.
    Request notice({.method = "GET",
                    .path = "V2.0/duiba/spend_points.json",
                    .parameters = {{"uid", user},
                                   {"credits", QString::number(found->points)},
                                   {"description", found->name},
                                   {"itemCode", found->isCard ? found->id : QString()},
                                   {"orderNum", r["order"]}}},
                   r.backend);
    const QJsonObject answer = QJsonDocument::fromJson(run(spendNotice, notice).body).object();
    if (answer["status"] != "ok") {
        return samplePage(
            r, "兑换失败",
            QString("<p class=\"note\">%1</p>").arg(answer["errorMessage"].toString().toHtmlEscaped())
                + link(mallAddress(r, "home?dbback"), "返回"));
    }
    return samplePage(r, "兑换成功",
                      QString("<p>已用%1积分兑换%2，剩余%3积分。</p>")
                              .arg(found->points)
                              .arg(found->name)
                              .arg(answer["credits"].toInt())
                          + link(mallAddress(r, "home?dbbackrefresh"), "返回首页", true));
}

const Topic creditsMall([](Server& server) {
    server.setting("partners/credits_mall", "{{other}}/");
    server.on("V2.0/duiba/autologin.json", autoLoginAddress);
    server.on("credits/autoLogin/autologin", autoLogin);
    server.on("credits/home", home);
    server.on("credits/item", item);
    server.on("credits/exchange", exchange);
});

} // namespace
} // namespace sandbox
