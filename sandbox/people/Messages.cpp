#include "sandbox/people/Messages.h"

#include "sandbox/circles/Community.h"
#include "sandbox/server/Server.h"

#include <algorithm>

namespace sandbox {
namespace {

/// The sample rows say "ME" where the caller's own id belongs, and name the caller "我" where a server joins
/// the caller's nickname as it is now.
QJsonValue asCaller(const QJsonValue& value, const QString& userId, const QString& nickName)
{
    if (value.isString())
        return value.toString() == "我" ? QJsonValue(nickName)
                                        : QJsonValue(value.toString().replace("ME", userId));
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = asCaller(it.value(), userId, nickName);
        return object;
    }
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue item : value.toArray())
            array << asCaller(item, userId, nickName);
        return array;
    }
    return value;
}

QJsonValue asCaller(Request& r, const QJsonValue& value)
{
    return asCaller(value, r.userId(), community::person(r, r.userId()).value("nick_name").toString());
}

Table received(Request& r)
{
    return r.myTable("people/received-replies", "people/received-replies.json");
}

/// The post a message is about, as its summary shows it.
QJsonObject postSummary(Request& r, const QJsonObject& post, const QJsonArray& quoted = {})
{
    using namespace community;
    return {{"tiezi_id", post["id"]},
            {"user_id", post["user_id"]},
            {"nick_name", person(r, text(post["user_id"])).value("nick_name")},
            {"img_url", post["imgList"].toArray().at(0)["img_url"]},
            {"content", post["title"].toString().isEmpty() ? post["content"] : post["title"]},
            {"ansList", quoted}};
}

/// What a user wrote on the circles, replies to posts and answers to replies alike, newest first.
QJsonArray repliesOfPerson(Request& r, const QString& userId)
{
    using namespace community;
    const QJsonObject writer = person(r, userId);
    const auto message = [&](const QJsonObject& row, const QString& reNickName, const QJsonObject& summary) {
        return QJsonObject{{"reply_id", row["reply_id"]},
                           {"answer_id", row["answer_id"]},
                           {"user_id", userId},
                           {"nick_name", writer["nick_name"]},
                           {"re_nick_name", reNickName},
                           {"user_img_url", writer["user_img_url"]},
                           {"gmt_createtime", row["gmt_createtime"]},
                           {"comment", row["comment"]},
                           {"isChange", 0},
                           {"tzinfo", summary}};
    };
    QList<QJsonObject> rows;
    for (const QJsonValue reply : replies(r).where("user_id", userId)) {
        const QJsonObject post = posts(r).find("id", reply["tiezi_id"]);
        rows << message({{"reply_id", reply["id"]},
                         {"answer_id", 0},
                         {"gmt_createtime", reply["gmt_createtime"]},
                         {"comment", reply["comment"]}},
                        "", postSummary(r, post));
    }
    for (const QJsonValue answer : answers(r).where("user_id", userId)) {
        const QJsonObject reply = replies(r).find("id", answer["reply_id"]);
        const QJsonObject post = posts(r).find("id", reply["tiezi_id"]);
        const QJsonArray quoted{
            QJsonObject{{"nick_name", person(r, text(reply["user_id"])).value("nick_name")},
                        {"answer", reply["comment"]},
                        {"re_nick_name", ""}}};
        rows << message({{"reply_id", reply["id"]},
                         {"answer_id", answer["id"]},
                         {"gmt_createtime", answer["gmt_createtime"]},
                         {"comment", answer["answer"]}},
                        person(r, text(answer["re_user_id"])).value("nick_name").toString(),
                        postSummary(r, post, quoted));
    }
    std::ranges::stable_sort(rows, std::greater(),
                             [](const QJsonObject& row) { return row["gmt_createtime"].toString(); });
    QJsonArray newest;
    for (const QJsonObject& row : rows)
        newest << row;
    return newest;
}

/// The caller's own messages: what they wrote here, then the sample ones, written under their name.
QJsonArray myReplies(Request& r)
{
    const QJsonObject me = community::person(r, r.userId());
    QJsonArray rows = repliesOfPerson(r, r.userId());
    for (const QJsonValue sample : r.myTable("people/my-replies", "people/my-replies.json").all()) {
        QJsonObject row = asCaller(r, sample).toObject();
        row["user_img_url"] = me["user_img_url"];
        rows << row;
    }
    return rows;
}

/// What others wrote to the caller. Each message sums up its post as the post now stands; a sample row
/// names the post and what it quotes only.
QJsonArray receivedReplies(Request& r)
{
    QJsonArray rows;
    for (const QJsonValue row : r.page(received(r).all(), "pageNo", "pageSize")) {
        QJsonObject message = row.toObject();
        const QJsonObject about = message["tzinfo"].toObject();
        const QJsonObject post = community::posts(r).find("id", about["tiezi_id"]);
        if (!post.isEmpty())
            message["tzinfo"] = postSummary(r, post, about["ansList"].toArray());
        rows << message;
    }
    return rows;
}

const Topic messages([](Server& server) {
    server.on("V2.0/circle/mineBeiReplyList.json",
              [](Request& r) { return ok(asCaller(r, receivedReplies(r))); });
    server.on("V2.0/circle/mineReplyList.json", [](Request& r) {
        // Another user's replies are public: a visitor may read them too.
        if (r["re_user_id"].isEmpty() || (r.isLoggedIn() && r["re_user_id"] == r.userId()))
            return ok(r.page(myReplies(r), "pageNo", "pageSize"));
        return ok(r.page(repliesOfPerson(r, r["re_user_id"]), "pageNo", "pageSize"));
    });
});

Table repliesToMe(Request& r)
{
    return r.myTable("people/replies-to-me", "people/replies-to-me.json");
}

/// What the caller has written on the circles, as the list of sent messages gives it.
QJsonArray writtenByCaller(Request& r)
{
    using namespace community;
    const QString me = r.userId();
    QJsonArray rows;
    for (const QJsonValue reply : replies(r).where("user_id", me)) {
        const QJsonObject post = posts(r).find("id", reply["tiezi_id"]);
        rows << QJsonObject{
            {"Id", reply["id"]},
            {"tiezi_id", reply["tiezi_id"]},
            {"reply_id", reply["id"]},
            {"answer_id", 0},
            {"user_id", me},
            {"nick_name", person(r, text(post["user_id"])).value("nick_name")},
            {"comment", reply["comment"]},
            {"re_comment", post["title"].toString().isEmpty() ? post["content"] : post["title"]},
            {"gmt_createtime", reply["gmt_createtime"]},
            {"circle_id", post["circle_id"]}};
    }
    for (const QJsonValue answer : answers(r).where("user_id", me)) {
        const QJsonObject reply = replies(r).find("id", answer["reply_id"]);
        rows << QJsonObject{{"Id", answer["id"]},
                            {"tiezi_id", reply["tiezi_id"]},
                            {"reply_id", reply["id"]},
                            {"answer_id", answer["id"]},
                            {"user_id", me},
                            {"nick_name", person(r, text(answer["re_user_id"])).value("nick_name")},
                            {"comment", answer["answer"]},
                            {"re_comment", reply["comment"]},
                            {"gmt_createtime", answer["gmt_createtime"]}};
    }
    QList<QJsonValue> sorted(rows.begin(), rows.end());
    std::ranges::stable_sort(sorted, std::greater(),
                             [](const QJsonValue& row) { return row["gmt_createtime"].toString(); });
    QJsonArray newest;
    for (const QJsonValue& row : sorted)
        newest << row;
    return newest;
}

Reply clearRedMark(Request& r)
{
    QJsonArray rows = repliesToMe(r).all();
    bool cleared = false;
    for (auto&& row : rows) {
        QJsonObject message = row.toObject();
        if (text(message["reply_id"]) == r["reply_id"] && text(message["answer_id"]) == r["answer_id"]) {
            message["has_red"] = 0;
            row = message;
            cleared = true;
        }
    }
    if (!cleared)
        return refuse("该消息不存在");
    repliesToMe(r).replaceAll(rows);
    return ok();
}

const Topic myMessages([](Server& server) {
    server.on("V2.0/circle/sendMyList.json",
              [](Request& r) { return ok(asCaller(r, r.page(repliesToMe(r).all(), "pageNo", "pageSize"))); });
    server.on("V2.0/circle/myReplyList.json", [](Request& r) {
        r.user();
        return ok(r.page(writtenByCaller(r), "pageNo", "pageSize"));
    });
    server.on("V2.0/circle/myRedInfo.json", [](Request& r) {
        const bool unread = !where(repliesToMe(r).all(), "has_red", 1).isEmpty();
        return ok(int(unread));
    });
    server.on("V2.0/circle/delTieziRed.json", clearRedMark);
    server.on("V2.0/helpTalk/getInviteAttentionList.json", [](Request& r) {
        return ok(r.page(r.myHistory("people/invitations.json"), "pageNo", "pageSize"));
    });
});

const Topic recommendations([](Server& server) {
    server.on("V2.0/circle/recommendList.json", [](Request& r) {
        QJsonObject& state = r.myState("people/recommendations");
        return ok(state["cleared"].toBool() ? QJsonArray() : r.list("people/recommendations.json"));
    });
    server.on("V2.0/circle/delRecommendList.json", [](Request& r) {
        r.user();
        r.myState("people/recommendations")["cleared"] = true;
        return ok();
    });
});

} // namespace

void markMessageAnswered(Request& r)
{
    received(r).update("reply_id", r["reply_id"], {{"isChange", 1}});
}

} // namespace sandbox
