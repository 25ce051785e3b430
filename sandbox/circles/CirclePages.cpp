#include "sandbox/circles/Community.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

using namespace community;

Table pinned(Request& r)
{
    return r.table("circles/pinned", "circles/pinned.json");
}

QJsonArray managerRows(Request& r, const QJsonValue& circleId)
{
    return where(r.list("circles/managers.json"), "circle_id", circleId);
}

/// The sample account manages a circle too, so that pinning and deleting can be tried.
bool isAdmin(Request& r, const QJsonValue& circleId)
{
    if (!r.isLoggedIn())
        return false;
    for (const QJsonValue row : managerRows(r, circleId))
        if (text(row["user_id"]) == r.userId()
            || (row["phone"].isString() && row["phone"] == r.user()["cellnumber"]))
            return true;
    return false;
}

QJsonArray managers(Request& r, const QJsonValue& circleId)
{
    QJsonArray shown;
    for (const QJsonValue row : managerRows(r, circleId)) {
        const QJsonObject someone = person(r, text(row["user_id"]));
        if (someone.isEmpty())
            continue;
        shown << merged(someone, {{"isManager", row["isManager"]},
                                  {"status", int(hasBond(r, Bond::Follow, row["user_id"]))}});
    }
    return shown;
}

QJsonArray newestFirst(const QJsonArray& rows)
{
    QList<QJsonValue> sorted(rows.begin(), rows.end());
    std::ranges::stable_sort(sorted, std::greater(),
                             [](const QJsonValue& post) { return post["gmt_createtime"].toString(); });
    QJsonArray result;
    for (const QJsonValue& row : sorted)
        result << row;
    return result;
}

/// Posts as the circle's page shows them, with their pinned marks.
QJsonArray postsShown(Request& r, const QJsonArray& rows)
{
    QJsonArray shown;
    for (const QJsonValue post : shownPosts(r, rows))
        shown << merged(post.toObject(), {{"istop", int(pinned(r).contains("id", post["id"]))}});
    return shown;
}

QJsonArray pinnedEntries(Request& r, const QString& key, const QJsonValue& value)
{
    QJsonArray entries;
    for (const QJsonValue entry : pinned(r).where(key, value)) {
        const QJsonObject post = posts(r).find("id", entry["id"]);
        if (!post.isEmpty())
            entries << merged(postsShown(r, {post}).first().toObject(), entry.toObject());
    }
    return entries;
}

Reply circleDetail(Request& r)
{
    const QJsonObject circle = find(shownCircles(r), "id", r["type_id"]);
    if (circle.isEmpty())
        return ok(QJsonValue::Null);
    if (r.isLoggedIn())
        r.myTable("circles/seen").put("id", {{"id", circle["id"]}});
    const QJsonArray rows = newestFirst(posts(r).where("circle_id", circle["id"]));
    const QJsonArray managing = managers(r, circle["id"]);
    return ok(QJsonObject{
        {"qzInfo", merged(circle, {{"isadmin", int(isAdmin(r, circle["id"]))}})},
        {"managerinfo", managing.isEmpty() ? QJsonValue::Null : managing.first()},
        {"tzList", postsShown(r, r.page(rows, "pageNo", "pageSize"))},
        {"topList", r.number("pageNo", 1) == 1 ? pinnedEntries(r, "circle_id", circle["id"]) : QJsonArray()},
    });
}

Reply topicDetail(Request& r)
{
    const QJsonObject topic = find(shownTopics(r), "id", r["topic_id"]);
    if (topic.isEmpty())
        return ok(QJsonValue::Null);
    const QJsonArray rows = newestFirst(posts(r).where("topic_id", text(topic["id"])));
    return ok(QJsonObject{
        {"topicinfo", topic},
        {"tiezilist", postsShown(r, r.page(rows, "pageNo", "pageSize"))},
        {"toplist", r.number("pageNo", 1) == 1 ? pinnedEntries(r, "topic_id", topic["id"]) : QJsonArray()},
    });
}

QJsonObject managedPost(Request& r)
{
    const QJsonObject post = posts(r).find("id", r["tiezi_id"]);
    if (post.isEmpty())
        throw refuse("该帖子已被删除", "20060");
    if (!isAdmin(r, post["circle_id"]) && text(post["user_id"]) != r.userId())
        throw refuse("您没有管理这个圈子的权限");
    return post;
}

bool mentions(const QJsonValue& row, const QString& key, const QString& word)
{
    return !word.isEmpty() && row[key].toString().contains(word);
}

/// Posts come as search records: their own `id`, and the post's as `tiezi_id`.
Reply search(Request& r)
{
    const QString word = r["word"];
    if (r["type"] == "2") {
        QJsonArray circles;
        for (const QJsonValue circle : shownCircles(r))
            if (mentions(circle, "circle", word) || mentions(circle, "descp", word))
                circles << circle;
        return ok(QJsonObject{{"qzList", r.page(circles, "pageNo", "pageSize")}});
    }
    QJsonArray found;
    for (const QJsonValue post : newestFirst(posts(r).all()))
        if (mentions(post, "content", word) || mentions(post, "title", word))
            found << post;
    QJsonArray records;
    for (const QJsonValue post : shownPosts(r, r.page(found, "pageNo", "pageSize")))
        records << merged(post.toObject(), {{"id", 700000 + post["id"].toInt()}, {"tiezi_id", post["id"]}});
    return ok(QJsonObject{{"tzList", records}});
}

const Topic circlePages([](Server& server) {
    server.on("V2.0/circle/searchListNew.json", search);
    server.on("V2.0/circle/quanZiInfo2.json", circleDetail);
    server.on("V2.0/circle/getCirTopicInfo.json", topicDetail);
    server.on("V2.0/circle/getManagerList.json", [](Request& r) { return ok(managers(r, r["type_id"])); });

    server.on("V2.0/circle/adminStickTiezi.json", [](Request& r) {
        const QJsonObject post = managedPost(r);
        if (r["descp"].trimmed().isEmpty())
            return refuse("请填写置顶理由");
        pinned(r).remove("id", post["id"]);
        const QJsonObject entry{{"id", post["id"]}, {"circle_id", post["circle_id"]}, {"descp", r["descp"]}};
        pinned(r).prepend(entry);
        return ok(pinnedEntries(r, "id", post["id"]).first());
    });
    server.on("V2.0/circle/adminStickBack.json", [](Request& r) {
        const QJsonObject post = managedPost(r);
        return pinned(r).remove("id", post["id"]) ? ok() : refuse("该帖子没有置顶");
    });
    server.on("V2.0/circle/delTieziInfo.json", [](Request& r) {
        const QJsonObject post = managedPost(r);
        posts(r).remove("id", post["id"]);
        pinned(r).remove("id", post["id"]);
        return ok();
    });
});

} // namespace
} // namespace sandbox
