#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

/// The articles that the user has kept in the web pages, as the news lists give an article.
QJsonArray favouriteArticles(Request& r)
{
    QJsonArray articles;
    for (const QJsonValue kept : r.myTable("web/favourites").all()) {
        const QString id = text(kept["hos_info_id"]);
        const QString title = kept["title"].toString().isEmpty() ? "健康科普文章" : kept["title"].toString();
        articles << QJsonObject{
            {"id", id},
            {"title", title},
            {"img_url", r.address() + "/pictures/article/" + id},
            {"h5_url", r.address() + "/h5/article.html?id=" + id + "&title=" + title},
            {"resource", "Quorin健康"},
            {"create_time", kept["time"].toString().left(10)},
        };
    }
    return articles;
}

Table videoFavourites(Request& r)
{
    return r.myTable("mine/video-favourites", "mine/video-favourites.json");
}

const Topic favourites([](Server& server) {
    server.on("V2.0/hosInfoComments/getCollectionList.json",
              [](Request& r) { return ok(r.page(favouriteArticles(r), "pageNo", "pageSize")); });
    server.on("V2.0/user/getFavorites.html", [](Request& r) {
        const QJsonArray all = videoFavourites(r).all();
        return ok(QJsonObject{{"products", r.page(all, "pageno", "pagesize")}, {"count", all.size()}});
    });
    server.on("V2.0/user/delFavorites.html", [](Request& r) {
        Table videos = videoFavourites(r);
        for (const QString& id : r["product_id"].split(',', Qt::SkipEmptyParts))
            videos.remove("product_id", id.toInt());
        return ok();
    });
});

} // namespace
} // namespace sandbox
