#include "sandbox/circles/Community.h"

namespace sandbox::community {
namespace {

Table bonds(Request& r, Bond bond)
{
    static const QStringList names{"members", "likes", "favourites", "follows"};
    return r.table("circles/" + names[int(bond)]);
}

QString bondKey(Request& r, const QJsonValue& target)
{
    return r.userId() + '>' + text(target);
}

int bondCount(Request& r, Bond bond, const QJsonValue& target)
{
    return int(bonds(r, bond).where("target", target).size());
}

} // namespace

Table posts(Request& r)
{
    return r.table("circles/posts", "circles/posts.json");
}

QJsonArray allBonds(Request& r, Bond bond)
{
    return bonds(r, bond).all();
}

Table replies(Request& r)
{
    return r.table("circles/replies", "circles/replies.json");
}

Table answers(Request& r)
{
    return r.table("circles/answers", "circles/answers.json");
}

bool hasBond(Request& r, Bond bond, const QJsonValue& target)
{
    return r.isLoggedIn() && bonds(r, bond).contains("key", bondKey(r, target));
}

bool setBond(Request& r, Bond bond, const QJsonValue& target, bool holds)
{
    const QString key = bondKey(r, target);
    if (!holds)
        return bonds(r, bond).remove("key", key);
    if (hasBond(r, bond, target))
        return false;
    bonds(r, bond).append({{"key", key}, {"user_id", r.userId()}, {"target", target}});
    return true;
}

QJsonObject person(Request& r, const QString& userId)
{
    const QJsonObject account = r.accounts().withId(userId);
    if (account.isEmpty())
        return find(r.list("circles/people.json"), "user_id", userId);
    return {{"user_id", userId}, {"nick_name", account["nick_name"]}, {"user_img_url", account["img_url"]}};
}

QJsonArray shownCircles(Request& r)
{
    QJsonArray shown;
    for (const QJsonValue circle : r.list("circles/circles.json")) {
        const QJsonValue id = circle["id"];
        shown << merged(circle.toObject(),
                        {{"status", int(hasBond(r, Bond::Membership, id))},
                         {"qy_count", circle["qy_count"].toInt() + bondCount(r, Bond::Membership, id)},
                         {"tz_count", posts(r).where("circle_id", id).size()}});
    }
    return shown;
}

QJsonArray shownTopics(Request& r)
{
    const QJsonArray samplePosts = r.list("circles/posts.json");
    QJsonArray shown;
    for (const QJsonValue topic : r.list("circles/topics.json")) {
        const QString id = text(topic["id"]);
        const int added =
            int(posts(r).where("topic_id", id).size() - where(samplePosts, "topic_id", id).size());
        shown << merged(topic.toObject(), {{"join_count", topic["join_count"].toInt() + added},
                                           {"tiezi_count", topic["tiezi_count"].toInt() + added}});
    }
    return shown;
}

QJsonArray shownPosts(Request& r, const QJsonArray& rows)
{
    const QJsonArray circles = r.list("circles/circles.json");
    const QJsonArray topics = r.list("circles/topics.json");
    QJsonArray shown;
    for (const QJsonValue post : rows) {
        const QJsonValue id = post["id"];
        shown << merged(post.toObject(),
                        {
                            {"userinfo", person(r, text(post["user_id"]))},
                            {"circle", find(circles, "id", post["circle_id"]).value("circle")},
                            {"topic", find(topics, "id", post["topic_id"]).value("topic").toString()},
                            {"reply_count", replies(r).where("tiezi_id", id).size()},
                            {"yes_count", post["yes_count"].toInt() + bondCount(r, Bond::Like, id)},
                            {"has_yes", int(hasBond(r, Bond::Like, id))},
                            {"isStore", int(hasBond(r, Bond::Favourite, id))},
                            {"status", int(hasBond(r, Bond::Follow, post["user_id"]))},
                            {"ismytype", int(hasBond(r, Bond::Membership, post["circle_id"]))},
                        });
    }
    return shown;
}

} // namespace sandbox::community
