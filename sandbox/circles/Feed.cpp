#include "sandbox/circles/Community.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

using namespace community;

template <class Key>
QJsonArray greatestFirst(const QJsonArray& rows, Key keyOf)
{
    QList<QJsonValue> sorted(rows.begin(), rows.end());
    std::ranges::stable_sort(sorted, std::greater(), keyOf);
    QJsonArray result;
    for (const QJsonValue& row : sorted)
        result << row;
    return result;
}

QJsonArray newestPosts(Request& r)
{
    return greatestFirst(posts(r).all(),
                         [](const QJsonValue& post) { return post["gmt_createtime"].toString(); });
}

QJsonArray bestLikedPosts(Request& r)
{
    return greatestFirst(posts(r).all(), [](const QJsonValue& post) { return post["yes_count"].toInt(); });
}

QJsonArray postsOfMyCircles(Request& r)
{
    QJsonArray mine;
    for (const QJsonValue post : newestPosts(r))
        if (hasBond(r, Bond::Membership, post["circle_id"]))
            mine << post;
    return mine;
}

Handler paged(QJsonArray (*rowsOf)(Request&))
{
    return [rowsOf](Request& r) { return ok(shownPosts(r, r.page(rowsOf(r), "pageNo", "pageSize"))); };
}

QString existingPost(Request& r)
{
    if (!posts(r).contains("id", r["tiezi_id"]))
        throw refuse("该帖子已被删除", "20060");
    return r["tiezi_id"];
}

const Topic feed([](Server& server) {
    server.on("V2.0/circle/tieZiList2.json", paged(bestLikedPosts));
    server.on("V2.0/circle/latestTieZiList.json", paged(newestPosts));
    server.on("V2.0/circle/myCircleTieZiList.json", paged(postsOfMyCircles));
    server.on("V2.0/circle/getCirTopicList.json", [](Request& r) { return ok(shownTopics(r)); });
    server.on("V2.0/circle/getCirTopicMoreList.json",
              [](Request& r) { return ok(r.page(shownTopics(r), "pageNo", "pageSize")); });
    server.serve("V2.0/circle/appCircleTopList.json", "circles/top-posts.json");
    server.serve("V2.0/circle/healthCircleTopList.json", "circles/top-posts.json");
});

// The toggles are sent the state before the change.
const Topic reactions([](Server& server) {
    server.on("V2.0/circle/clickyes.json", [](Request& r) {
        if (!r["reply_id"].isEmpty())
            return likeReply(r);
        return setBond(r, Bond::Like, existingPost(r), true) ? ok() : refuse("您已经点过赞了");
    });
    server.on("V2.0/circle/focusTieziOrNot.json", [](Request& r) {
        setBond(r, Bond::Favourite, existingPost(r), r.number("isStore") == 0);
        return ok();
    });
    server.on("V2.0/circle/focusOrNot.json", [](Request& r) {
        if (r["re_user_id"] == r.userId())
            return refuse("不能关注自己");
        if (person(r, r["re_user_id"]).isEmpty())
            return refuse("该用户不存在");
        setBond(r, Bond::Follow, r["re_user_id"], r.number("status") == 0);
        return ok();
    });
});

} // namespace
} // namespace sandbox
