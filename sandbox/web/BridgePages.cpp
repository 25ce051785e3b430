// Web pages that use the application's bridge, and the server calls behind them.

#include "sandbox/points/Tasks.h"
#include "sandbox/server/Server.h"
#include "sandbox/web/BridgePage.h"
#include "sandbox/web/Merchant.h"

#include <QUrl>

namespace sandbox {
namespace {

QString encoded(const QJsonValue& value)
{
    return QUrl::toPercentEncoding(text(value));
}

QString pictureOf(const Request& r, const QJsonObject& article)
{
    return QString("%1/pictures/article/n%2?icon=%3")
        .arg(r.address(), encoded(article["id"]), encoded(article["icon"]));
}

QString relatedLinks(const Request& r)
{
    QString links;
    for (const QJsonValue& article : r.list("web/related.json")) {
        if (article["id"] == r["id"])
            continue;
        links += QString(R"(<a class="row related" href="article.html?id=%1"><span class="grow">%2</span>)"
                         R"(<img alt="" src="%3"></a>)")
                     .arg(text(article["id"]), text(article["title"]), pictureOf(r, article.toObject()));
    }
    return links;
}

/// The article of a news list, a favourite or a related link, with the body written for it. Any other id will
/// do: the lists that link here say in the address what the article is called, and the page has general
/// advice.
Reply articlePage(Request& r)
{
    const QJsonObject usual{
        {"id", r["id"]}, {"title", "把健康过成日常：医生的三条建议"}, {"tag", "健康科普"}};
    const QJsonObject listed = find(r.list("info/articles.json"), "id", r["id"]);
    const QJsonObject article =
        merged(merged(merged(usual, find(r.list("web/related.json"), "id", r["id"])), listed),
               r.pick({"title", "icon", "tag"}));
    r.state("web/article-titles")[r["id"]] = article["title"];

    const QJsonObject bodies = r.data("web/article-bodies.json").toObject();
    const QString summary = listed["description"].toString();
    Values markup = escaped(
        merged(article, {{"picture", pictureOf(r, article)},
                         {"date", r.now().addDays(-1).toString("yyyy年M月d日")},
                         {"summary", summary.isEmpty() ? "早了解、早调整，把健康问题防在前面。" : summary}}));
    markup["body"] = bodies[r["id"]].toString(bodies["usual"].toString());
    markup["related"] = relatedLinks(r);
    return bridgePage(r, markup["title"], "web/article.html", markup);
}

const Topic articles([](Server& server) {
    server.on("h5/article.html", articlePage);
    server.on("V2.0/hosInfoComments/addCollectionHosInfo.json", [](Request& r) {
        const QString id = r["hos_info_id"];
        const QString title = r.state("web/article-titles").value(id).toString();
        r.myTable("web/favourites")
            .put("hos_info_id", {{"hos_info_id", id}, {"title", title}, {"time", r.timestamp()}});
        finishTask(r, Task::Favourite);
        return ok();
    });
    // The article page reports its reading for the user whose token the application gave it.
    server.on("h5/read.json", [](Request& r) {
        r.user();
        finishTask(r, Task::ReadNews);
        return ok();
    });
    server.on("V2.0/hosInfoComments/delCollectionHosInfo.json", [](Request& r) {
        r.myTable("web/favourites").remove("hos_info_id", r["hos_info_id"]);
        return ok();
    });
    server.on("V2.0/hosInfoComments/findInfoIsCollection.json", [](Request& r) {
        return ok(r.isLoggedIn() && r.myTable("web/favourites").contains("hos_info_id", r["hos_info_id"]));
    });
});

/// A new consultation to pay for, or with `id` the one that the page showed before, paid or not.
Reply paymentPage(Request& r)
{
    Table consultations = r.table("web/consultations");
    QJsonObject order = consultations.find("id", r["id"]);
    if (r["id"].isEmpty() || order.isEmpty())
        order = consultations.append({{"id", r.nextId()},
                                      {"title", "专家图文咨询"},
                                      {"description", "24 小时内不限次数"},
                                      {"price", "39.9"}});
    Values markup = escaped(order);
    markup["paid"] = order["paid"].toBool() ? "true" : "false";
    return bridgePage(r, "在线咨询", "web/payment.html", markup);
}

const Topic services([](Server& server) {
    // The account's health records: the same page for the modules and for my services.
    const auto healthRecords = [](Request& r) {
        return bridgePage(r, "我的健康档案", "web/health-records.html");
    };
    server.on("h5/login.html", healthRecords);
    server.on("h5/user/listHealthRecords.html", healthRecords);
    server.on("h5/pictures.html", [](Request& r) { return bridgePage(r, "上传报告", "web/pictures.html"); });
    server.on("h5/payment.html", paymentPage);
    server.on("userapi_test/V2.0/yueYisheng/getYueYishengInfo.json", [](Request& r) {
        const QJsonObject order = r.table("web/consultations").find("id", r["id"]);
        if (order.isEmpty())
            return ok(QJsonValue::Null);
        return ok(merged(order, {{"url", r.address() + "/sandbox/consultation-paid"}}));
    });
    // What the consultation page asks after a payment.
    server.on("h5/consultation.json", [](Request& r) {
        const QJsonObject order = r.table("web/consultations").find("id", r["id"]);
        if (order.isEmpty())
            return ok(QJsonValue::Null);
        return ok(QJsonObject{{"id", order["id"]}, {"paid", order["paid"].toBool()}});
    });
    // The payment service's notice of a paid consultation, which is believed only of the order that the
    // merchant signed.
    server.on("sandbox/consultation-paid", [](Request& r) {
        if (!merchant::doubt(r).isEmpty())
            return html("fail");
        const bool isKnown = r.table("web/consultations").update("id", r["out_trade_no"], {{"paid", true}});
        return html(isKnown ? "success" : "fail");
    });
});

} // namespace
} // namespace sandbox
