#include "sandbox/common/SamplePage.h"
#include "sandbox/server/Server.h"
#include "sandbox/tools/ToolArticles.h"

namespace sandbox {
namespace {

constexpr auto Departments = "2";

QString icon(Request& r, const QString& name, const QString& colour)
{
    return r.address() + "/pictures/icon/" + name + "?color=" + colour;
}

/// Departments share their ids with the catalogue of examinations, so that a followed department maps.
Reply categories(Request& r)
{
    const bool departments = r["type"] == Departments;
    QJsonArray rows;
    for (const QJsonValue category : r.list(departments ? "records/departments.json" : "info/groups.json"))
        rows << QJsonObject{{"id", rows.size() + 1},
                            {"placeid", category["id"]},
                            {"type", r["type"].toInt()},
                            {"place", category["name"]},
                            {"tag_img_a", icon(r, category["icon"].toString(), "999999")},
                            {"tag_img_b", " " + icon(r, category["icon"].toString(), "339EE2") + "\n"}};
    return ok(rows);
}

Reply diseasesOfCategory(Request& r)
{
    const QString key = r["type"] == Departments ? "depts" : "groups";
    const int category = r["typeid"].toInt();
    QJsonArray rows;
    for (const QJsonValue disease : r.list("info/diseases.json"))
        if (disease[key].toArray().contains(category))
            rows << QJsonObject{
                {"id", disease["id"]}, {"title", disease["title"]}, {"spellcode", disease["spellcode"]}};
    return ok(rows);
}

Reply campaignCategories(Request& r)
{
    return ok(r.data("info/campaigns.json")["categories"]);
}

Reply campaignsOf(Request& r)
{
    QJsonArray rows;
    for (const QJsonValue campaign : r.data("info/campaigns.json")["campaigns"].toArray()) {
        if (campaign["type_id"].toInt() != r["type_id"].toInt())
            continue;
        const QString title = campaign["title"].toString();
        rows << QJsonObject{{"id", campaign["id"]},
                            {"title", title},
                            {"img_url", r.address() + "/pictures/banner/c" + campaign["id"].toString()
                                            + "?title=" + title + "&color=" + campaign["color"].toString()
                                            + "&w=750&h=225"},
                            {"web_url", r.address() + "/pages/campaign?title=" + title},
                            {"j_count", campaign["j_count"]},
                            {"click_count", campaign["click_count"]}};
    }
    return ok(rows);
}

Reply article(Request& r)
{
    const QJsonObject disease = find(r.list("info/diseases.json"), "id", r["id"].toInt());
    const QString title = disease["title"].toString();
    if (title.isEmpty())
        if (auto page = toolArticle(r))
            return *page;
    if (title.isEmpty())
        return samplePage(r, "疾病百科", paragraphs({"没有找到这个词条，换一个关键词搜索看看。"}));

    QStringList departments;
    for (const QJsonValue id : disease["depts"].toArray())
        departments << find(r.list("records/departments.json"), "id", id)["name"].toString();
    departments.removeAll(QString());
    QString body = paragraphs({disease["summary"].toString()});
    if (!departments.isEmpty())
        body += "<div class=\"card\">就诊科室：" + departments.join("、").toHtmlEscaped() + "</div>\n";
    return samplePage(r, title, body + "<p class=\"note\">以上内容仅供参考，不能代替医生的诊断和治疗。</p>");
}

const Topic encyclopedia([](Server& server) {
    server.on("hos/health/body_info.json", categories);
    server.on("hos/health/disease_list.json", diseasesOfCategory);
    server.on("h5/zzbk.html", article);
    server.on("V2.0/health_center/healthFightCategoryList.json", campaignCategories);
    server.on("V2.0/health_center/fightlist.json", campaignsOf);
});

} // namespace
} // namespace sandbox
