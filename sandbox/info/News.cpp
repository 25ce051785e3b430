#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

Reply hotKeywords(Request& r)
{
    // The home page's tags, so that each of them finds its title.
    const QJsonValue tags = r.data("info/health-tags.json");
    return ok(QJsonArray::fromVariantList(tags["mine"].toArray().toVariantList()
                                          + tags["others"].toArray().toVariantList()));
}

Reply mostRead(Request& r)
{
    QVariantList articles = r.list("info/articles.json").toVariantList();
    std::ranges::stable_sort(articles, std::greater(),
                             [](const QVariant& article) { return article.toMap()["click_count"].toInt(); });
    return ok(r.page(QJsonArray::fromVariantList(articles), "pageNo", "pageSize"));
}

Reply newest(Request& r)
{
    return ok(r.page(search(r.list("info/articles.json"), {"tags"}, r["keyword"]), "pageno", "pagesize"));
}

const Topic news([](Server& server) {
    server.on("hos/health/get_hot_keyword.json", hotKeywords);
    server.on("hos/health/newest_health_list.json", mostRead);
    server.on("hos/health/all_health_list_v2.json", newest);
});

} // namespace
} // namespace sandbox
