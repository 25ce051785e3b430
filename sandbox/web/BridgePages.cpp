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

// A consultation is bought by a user who has logged in, and then holds his questions for a day after its
// payment, as its description promises. The payment service knows it by its id alone.

constexpr qsizetype ShortestQuestion = 10;
constexpr qsizetype LongestQuestion = 500;
constexpr qsizetype MostQuestions = 20;

Table consultations(Request& r)
{
    return r.table("web/consultations");
}

/// Whether the day that a paid consultation holds questions for has passed.
bool hasEnded(const Request& r, const QJsonObject& order)
{
    const QDateTime paid = QDateTime::fromString(order["paid_at"].toString(), Qt::ISODate);
    return order["paid"].toBool() && paid.isValid() && paid.addDays(1) <= r.now();
}

/// The order as the page shows it to its owner.
QJsonObject shown(const Request& r, const QJsonObject& order)
{
    return merged(order, {{"ended", hasEnded(r, order)}});
}

/// With `id`, that consultation of the caller's; otherwise, or when it is someone else's, the one that the
/// caller has under way: paid within the day or not yet paid, or else a new one to pay for.
QJsonObject consultationOf(Request& r)
{
    const QString me = r.userId();
    Table all = consultations(r);
    if (const QJsonObject asked = all.find("id", r["id"]); !asked.isEmpty() && text(asked["owner"]) == me)
        return asked;
    // The newest comes first.
    if (const QJsonObject latest = all.where("owner", me).at(0).toObject();
        !latest.isEmpty() && !hasEnded(r, latest))
        return latest;
    return all.prepend({{"id", r.nextId()},
                        {"owner", me},
                        {"title", "专家图文咨询"},
                        {"description", "24 小时内不限次数"},
                        {"price", "39.9"},
                        {"paid", false},
                        {"questions", QJsonArray()}});
}

/// A question for the doctor, in a consultation of the caller's that is paid and has not ended.
Reply askQuestion(Request& r)
{
    const QString me = r.userId();
    const QJsonObject order = consultations(r).find("id", r["id"]);
    if (order.isEmpty() || text(order["owner"]) != me)
        return refuse("没有找到这笔咨询订单");
    if (!order["paid"].toBool())
        return refuse("订单尚未支付，支付后即可提问");
    if (hasEnded(r, order))
        return refuse("本次咨询已结束，如需继续请再次咨询");
    const QString question = r["question"].trimmed();
    if (question.size() < ShortestQuestion)
        return refuse(QString("请把问题描述得详细一些，至少%1个字").arg(ShortestQuestion));
    if (question.size() > LongestQuestion)
        return refuse(QString("问题最多%1个字").arg(LongestQuestion));
    QJsonArray questions = order["questions"].toArray();
    if (questions.size() >= MostQuestions)
        return refuse("本次咨询的提问次数已用完");
    questions.append(QJsonObject{{"text", question}, {"time", r.now().toString("M月d日 HH:mm")}});
    consultations(r).update("id", order["id"], {{"questions", questions}});
    return ok(shown(r, merged(order, {{"questions", questions}})));
}

const Topic services([](Server& server) {
    // The account's health records: the same page for the modules and for my services.
    const auto healthRecords = [](Request& r) {
        return bridgePage(r, "我的健康档案", "web/health-records.html");
    };
    server.on("h5/login.html", healthRecords);
    server.on("h5/user/listHealthRecords.html", healthRecords);
    server.on("h5/pictures.html", [](Request& r) { return bridgePage(r, "上传报告", "web/pictures.html"); });
    server.on("h5/payment.html", [](Request& r) { return bridgePage(r, "在线咨询", "web/payment.html"); });
    server.on("userapi_test/V2.0/yueYisheng/getYueYishengInfo.json", [](Request& r) {
        const QJsonObject order = consultations(r).find("id", r["id"]);
        if (order.isEmpty())
            return ok(QJsonValue::Null);
        // What the payment needs, and nothing of who bought it or what he asked.
        QJsonObject payment{{"url", r.address() + "/sandbox/consultation-paid"}};
        for (const char* key : {"id", "title", "description", "price", "paid"})
            payment[key] = order[key];
        return ok(payment);
    });
    // The consultation that the page shows, which it asks again after a payment.
    server.on("h5/consultation.json", [](Request& r) { return ok(shown(r, consultationOf(r))); });
    server.on("h5/consultation/question.json", askQuestion);
    // The payment service's notice of a paid consultation, which is believed only of the order that the
    // merchant signed.
    server.on("sandbox/consultation-paid", [](Request& r) {
        if (!merchant::doubt(r).isEmpty())
            return html("fail");
        const QJsonObject order = consultations(r).find("id", r["out_trade_no"]);
        if (order.isEmpty())
            return html("fail");
        // A notice that comes again does not start the consultation's day again.
        if (!order["paid"].toBool())
            consultations(r).update("id", order["id"],
                                    {{"paid", true}, {"paid_at", r.now().toString(Qt::ISODate)}});
        return html("success");
    });
});

} // namespace
} // namespace sandbox
