#include "sandbox/circles/Community.h"
#include "sandbox/server/Server.h"

#include <algorithm>

namespace sandbox {
namespace {

using namespace community;

/// The longest signature that a user may set.
constexpr int MostSignature = 20;

Table signatures(Request& r)
{
    return r.table("people/signatures");
}

int bondsFrom(Request& r, Bond bond, const QString& userId)
{
    return int(where(allBonds(r, bond), "user_id", userId).size());
}

QJsonArray newestFirst(QJsonArray rows, const QString& timeKey)
{
    QList<QJsonValue> sorted(rows.begin(), rows.end());
    std::ranges::stable_sort(sorted, std::greater(),
                             [&timeKey](const QJsonValue& row) { return row[timeKey].toString(); });
    QJsonArray result;
    for (const QJsonValue& row : sorted)
        result << row;
    return result;
}

QJsonObject someone(Request& r, const QString& userId)
{
    QJsonObject who = person(r, userId);
    if (who.isEmpty())
        throw refuse("该用户不存在");
    const QJsonObject signature = signatures(r).find("user_id", userId);
    if (!signature.isEmpty())
        who["descp"] = signature["descp"];
    return who;
}

QJsonObject homePage(Request& r)
{
    const QString id = r["re_user_id"];
    const QJsonObject who = someone(r, id);
    int replies = int(community::replies(r).where("user_id", id).size()
                      + community::answers(r).where("user_id", id).size());
    // One's own list also holds the sample messages.
    if (r.isLoggedIn() && r.userId() == id)
        replies += int(r.myTable("people/my-replies", "people/my-replies.json").all().size());
    return merged(who, {{"tiezi_count", posts(r).where("user_id", id).size()},
                        {"guanzhu_count", bondsFrom(r, Bond::Follow, id)},
                        {"fensi_count", where(allBonds(r, Bond::Follow), "target", id).size()},
                        {"quanzi_count", bondsFrom(r, Bond::Membership, id)},
                        {"store_count", bondsFrom(r, Bond::Favourite, id)},
                        {"reply_count", replies},
                        {"status", int(hasBond(r, Bond::Follow, id))},
                        {"is_me", int(r.isLoggedIn() && r.userId() == id)}});
}

QJsonArray postsBy(Request& r, const QString& userId)
{
    return newestFirst(posts(r).where("user_id", userId), "gmt_createtime");
}

QJsonArray favouritesOf(Request& r, const QString& userId)
{
    QJsonArray favourites;
    for (const QJsonValue bond : where(allBonds(r, Bond::Favourite), "user_id", userId))
        if (const QJsonObject post = posts(r).find("id", bond["target"]); !post.isEmpty())
            favourites.prepend(post);
    return favourites;
}

QJsonArray circlesOf(Request& r, const QString& userId)
{
    QJsonArray joined;
    const QJsonArray circles = r.list("circles/circles.json");
    for (const QJsonValue bond : where(allBonds(r, Bond::Membership), "user_id", userId)) {
        const QJsonObject circle = find(circles, "id", bond["target"]);
        if (!circle.isEmpty())
            joined << merged(circle, {{"status", int(hasBond(r, Bond::Membership, circle["id"]))}});
    }
    return joined;
}

/// A person as the lists of people give one, with the caller's follow.
QJsonObject listed(Request& r, const QString& userId, const QJsonObject& extra = {})
{
    const QJsonObject who = someone(r, userId);
    return merged(merged(who, extra),
                  {{"status", int(hasBond(r, Bond::Follow, userId))},
                   {"tiezi_count", posts(r).where("user_id", userId).size()},
                   {"fensi_count", where(allBonds(r, Bond::Follow), "target", userId).size()}});
}

QJsonArray ranking(Request& r, int range)
{
    const QJsonObject rankings = r.data("people/rankings.json").toObject();
    QJsonArray ranked;
    for (const QJsonValue entry : rankings[range == 2 ? "month" : "week"].toArray())
        ranked << listed(r, text(entry["user_id"]), {{"score", entry["score"]}});
    return ranked;
}

QJsonArray experts(Request& r)
{
    QJsonArray shown;
    for (const QJsonValue entry : r.data("people/rankings.json")["week"].toArray())
        shown << listed(r, text(entry["user_id"]));
    return shown;
}

QJsonArray followedBy(Request& r, const QString& userId)
{
    QJsonArray followed;
    for (const QJsonValue bond : where(allBonds(r, Bond::Follow), "user_id", userId))
        if (!person(r, text(bond["target"])).isEmpty())
            followed.prepend(listed(r, text(bond["target"])));
    return followed;
}

Reply setSignature(Request& r)
{
    r.user();
    const QString userId = r.userId();
    if (r["re_user_id"] != userId)
        return refuse("只能修改自己的签名");
    const QString signature = r["descp"];
    if (signature.size() > MostSignature)
        return refuse("签名不能超过20个字");
    signatures(r).put("user_id", {{"user_id", userId}, {"descp", signature}});
    return ok();
}

QJsonObject beans(Request& r)
{
    const QJsonObject rankings = r.data("people/rankings.json").toObject();
    const auto scoreIn = [&](const char* range) {
        return find(rankings[range].toArray(), "user_id", r.userId()).value("score").toInt();
    };
    return {{"week_score", QString::number(scoreIn("week"))},
            {"month_score", QString::number(scoreIn("month"))}};
}

const Topic people([](Server& server) {
    server.on("V2.0/circle/userhome.json", [](Request& r) { return ok(homePage(r)); });
    server.on("V2.0/circle/minePublishList.json", [](Request& r) {
        return ok(shownPosts(r, r.page(postsBy(r, r["re_user_id"]), "pageNo", "pageSize")));
    });
    server.on("V2.0/circle/mineStoreTieZiList.json", [](Request& r) {
        return ok(shownPosts(r, r.page(favouritesOf(r, r["re_user_id"]), "pageNo", "pageSize")));
    });
    server.on("V2.0/circle/circleList2.json", [](Request& r) { return ok(circlesOf(r, r["re_user_id"])); });
    server.on("V2.0/circle/submitUserDesc.json", setSignature);
    server.on("V2.0/circle/focusOrFensiList.json",
              [](Request& r) { return ok(r.page(followedBy(r, r["re_user_id"]), "pageNo", "pageSize")); });
});

const Topic rankings([](Server& server) {
    server.on("V2.0/circle/darenList.json", [](Request& r) {
        const QJsonArray all = experts(r);
        return ok(r.has("pageNo") ? r.page(all, "pageNo", "pageSize") : all);
    });
    server.on("V2.0/circle/rankingList.json",
              [](Request& r) { return ok(r.page(ranking(r, r.number("type")), "pageNo", "pageSize")); });
    server.on("V2.0/circle/userScoreInfo.json", [](Request& r) {
        r.user();
        return ok(beans(r));
    });
});

} // namespace
} // namespace sandbox
