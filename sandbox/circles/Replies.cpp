#include "sandbox/circles/Community.h"
#include "sandbox/people/Messages.h"
#include "sandbox/server/Server.h"

#include <algorithm>

namespace sandbox {
namespace {

using namespace community;

/// How many answers a reply brings along; the rest come on asking.
constexpr int AnswersInPlace = 5;
/// Replies liked this often make the hot list, the best liked first.
constexpr int HotLikes = 20;
constexpr int HotCount = 3;

QJsonObject existingPost(Request& r)
{
    const QJsonObject post = posts(r).find("id", r.number("tiezi_id"));
    if (post.isEmpty())
        throw refuse("该帖子已被删除", "20060");
    return post;
}

QString replyTarget(const QJsonValue& replyId)
{
    return "reply:" + text(replyId);
}

QJsonObject shownAnswer(Request& r, const QJsonValue& answer)
{
    return merged(answer.toObject(),
                  {{"nick_name", person(r, text(answer["user_id"])).value("nick_name")},
                   {"re_nick_name", person(r, text(answer["re_user_id"])).value("nick_name")}});
}

QJsonArray answersOf(Request& r, const QJsonValue& replyId, int most = -1)
{
    QJsonArray shown;
    for (const QJsonValue answer : answers(r).where("reply_id", replyId)) {
        if (most >= 0 && shown.size() >= most)
            break;
        shown << shownAnswer(r, answer);
    }
    return shown;
}

QJsonObject shownReply(Request& r, const QJsonValue& reply)
{
    const QJsonValue id = reply["id"];
    const QJsonObject author = person(r, text(reply["user_id"]));
    return merged(reply.toObject(),
                  {{"nick_name", author.value("nick_name")},
                   {"user_img_url", author.value("user_img_url")},
                   {"yes_count", reply["yes_count"].toInt()
                                     + int(r.table("circles/likes").where("target", replyTarget(id)).size())},
                   {"has_yes", int(hasBond(r, Bond::Like, replyTarget(id)))},
                   {"showCount", answers(r).where("reply_id", id).size()},
                   {"ansList", answersOf(r, id, AnswersInPlace)}});
}

QJsonArray repliesOf(Request& r, const QJsonValue& postId)
{
    QJsonArray newestFirst;
    for (const QJsonValue reply : replies(r).where("tiezi_id", postId))
        newestFirst.prepend(reply);
    return newestFirst;
}

QJsonArray hotReplies(Request& r, const QJsonArray& all)
{
    QList<QJsonObject> hot;
    for (const QJsonValue reply : all) {
        const QJsonObject shown = shownReply(r, reply);
        if (shown["yes_count"].toInt() >= HotLikes)
            hot << shown;
    }
    std::ranges::stable_sort(hot, std::greater(),
                             [](const QJsonObject& reply) { return reply["yes_count"].toInt(); });
    QJsonArray result;
    for (const QJsonObject& reply : hot.first(std::min<qsizetype>(hot.size(), HotCount)))
        result << reply;
    return result;
}

QJsonObject postDetail(Request& r)
{
    const QJsonObject post = existingPost(r);
    const QJsonArray all = repliesOf(r, post["id"]);
    QJsonArray page;
    for (const QJsonValue reply : r.page(all, "pageNo", "pageSize"))
        page << shownReply(r, reply);
    return {{"tzInfo", shownPosts(r, {post}).first()}, {"hotList", hotReplies(r, all)}, {"replyList", page}};
}

QJsonObject submitted(Request& r)
{
    const QJsonObject post = existingPost(r);
    const QString comment = r["comment"].trimmed();
    if (comment.isEmpty())
        throw refuse("请输入内容");
    const QString replyId = r["reply_id"];
    if (replyId.isEmpty()) {
        int floor = 0;
        for (const QJsonValue reply : replies(r).where("tiezi_id", post["id"]))
            floor = std::max(floor, reply["flour"].toInt());
        const QJsonObject reply =
            replies(r).append({{"id", r.nextId().toLongLong()},
                               {"tiezi_id", post["id"]},
                               {"user_id", r.userId()},
                               {"comment", comment},
                               {"gmt_createtime", r.backend.expand("{{now|yyyy-MM-dd HH:mm}}")},
                               {"yes_count", 0},
                               {"flour", floor + 1}});
        return {{"type", 1}, {"replyInfo", shownReply(r, reply)}};
    }
    const QJsonObject reply = replies(r).find("id", r.number("reply_id"));
    if (reply.isEmpty())
        throw refuse("该评论已被删除");
    answers(r).append(
        {{"id", r.nextId().toLongLong()},
         {"reply_id", reply["id"]},
         {"user_id", r.userId()},
         {"re_user_id", r["re_user_id"].isEmpty() ? reply["user_id"] : QJsonValue(r["re_user_id"])},
         {"answer", comment},
         {"gmt_createtime", r.backend.expand("{{now|yyyy-MM-dd HH:mm}}")}});
    return {{"type", 2}, {"answerlist", answersOf(r, reply["id"])}};
}

const Topic replyPaths([](Server& server) {
    server.on("V2.0/circle/tieziInfo.json", [](Request& r) { return ok(postDetail(r)); });
    server.on("V2.0/circle/replyInfolist.json",
              [](Request& r) { return ok(answersOf(r, r.number("reply_id"))); });
    server.on("V2.0/circle/submitReply.json", [](Request& r) {
        r.user();
        const QJsonObject reply = submitted(r);
        if (r["from"] == "1")
            markMessageAnswered(r);
        return ok(reply);
    });
});

} // namespace

Reply likeReply(Request& r)
{
    if (!replies(r).contains("id", r.number("reply_id")))
        return refuse("该评论已被删除");
    return setBond(r, Bond::Like, replyTarget(r.number("reply_id")), true) ? ok() : refuse("您已经点过赞了");
}

} // namespace sandbox
