#include "sandbox/points/Balance.h"
#include "sandbox/points/Ledger.h"
#include "sandbox/points/Tasks.h"
#include "sandbox/qa/QaState.h"

namespace sandbox {
namespace {

using namespace qa;

/// Adopted answers come first, then the others as they were given.
QJsonArray answersTo(Request& r, const QJsonValue& questionId)
{
    QJsonArray adopted;
    QJsonArray others;
    for (const QJsonValue& row : answers(r).where("title_id", questionId))
        (row["re_status"].toInt() ? adopted : others).append(served(r, row.toObject()));
    for (const QJsonValue& row : others)
        adopted.append(row);
    return adopted;
}

bool isAdopted(Request& r, const QJsonValue& questionId)
{
    for (const QJsonValue& row : answers(r).where("title_id", questionId))
        if (row["re_status"].toInt())
            return true;
    return false;
}

/// A question with a page of its answers. Its asker has seen them all from now on.
Reply detail(Request& r)
{
    QJsonObject question = listed(r, questionOrRefuse(r, r["title_id"]));
    const QString me = viewer(r);
    const QJsonArray all = answersTo(r, question["id"]);
    const bool asks = !me.isEmpty() && question["user_id"].toString() == me;
    question["reward_status"] = asks && !isAdopted(r, question["id"]) ? 1 : 0;
    question["replyList"] = after(all, r["id"], pageSize(r));
    if (asks) {
        qint64 newest = 0;
        for (const QJsonValue& answer : all)
            newest = std::max(newest, answer["id"].toInteger());
        r.state("qa/seen")[text(question["id"])] = newest;
    }
    // A reply opened from its message has been read.
    if (!me.isEmpty() && !r["reply_id"].isEmpty()) {
        QJsonArray read = r.state("qa/read")[me].toArray();
        if (!read.contains(r["reply_id"]))
            read.append(r["reply_id"]);
        r.state("qa/read")[me] = read;
    }
    return ok(question);
}

/// `/sandbox/qa-too-often?on=1` makes every answer and reply be refused as too frequent, until `on=0`.
bool tooOften(Request& r)
{
    return r.state("qa/too-often").value("on").toBool();
}

Reply answer(Request& r)
{
    const QJsonObject user = r.user();
    const QJsonObject question = questionOrRefuse(r, r["title_id"]);
    if (tooOften(r))
        return refuse("您的回复过于频繁,请稍后再试", "20031");
    if (r["comment"].isEmpty())
        return refuse("请输入回复内容");
    QJsonObject row{{"id", r.nextId().toLongLong()},
                    {"title_id", question["id"]},
                    {"user_id", user["userid"]},
                    {"nick_name", user["nick_name"]},
                    {"user_img_url", user["img_url"]},
                    {"comment", r["comment"]},
                    {"gmt_createtime", r.now().toString("MM-dd HH:mm")},
                    {"yes_count", 0},
                    {"re_status", 0},
                    {"reply_id", r["reply_id"]},
                    {"re_nick_name", ""},
                    {"re_comment", ""}};
    if (!r["reply_id"].isEmpty()) {
        const QJsonObject repliedTo = answers(r).find("id", r["reply_id"].toLongLong());
        if (repliedTo.isEmpty() || repliedTo["title_id"] != question["id"])
            return refuse("该回答已不存在");
        row["re_nick_name"] = repliedTo["nick_name"];
        row["re_comment"] = repliedTo["comment"];
    }
    answers(r).append(row);
    questions(r).update("id", question["id"], {{"reply_count", question["reply_count"].toInt() + 1}});
    finishTask(r, Task::Question);
    return ok(served(r, row));
}

Reply like(Request& r)
{
    const QString me = r.userId();
    const QJsonObject answer = answers(r).find("id", r["reply_id"].toLongLong());
    if (answer.isEmpty())
        return refuse("该回答已不存在");
    QJsonArray likes = r.state("qa/likes")[r["reply_id"]].toArray();
    if (likes.contains(me))
        return refuse("您已经点过赞了");
    likes.append(me);
    r.state("qa/likes")[r["reply_id"]] = likes;
    return ok();
}

/// Only the asker adopts, once; a question with points rewards the answer with them.
Reply adopt(Request& r)
{
    const QString me = r.userId();
    const QJsonObject question = questionOrRefuse(r, r["title_id"]);
    if (authorOf(r, question) != me)
        return refuse("只有提问者才能采纳回答");
    if (isAdopted(r, question["id"]))
        return refuse("该问题已经采纳过回答了");
    const QJsonObject answer = answers(r).find("id", r["reply_id"].toLongLong());
    if (answer.isEmpty() || answer["title_id"] != question["id"])
        return refuse("该回答已不存在");
    if (authorOf(r, answer) == me)
        return refuse("不能采纳自己的回答");
    answers(r).update("id", answer["id"], {{"re_status", 1}});
    questions(r).update("id", question["id"], {{"status", 1}});
    // The sample answerers hold no account, and so no points.
    const QString answerer = authorOf(r, answer);
    if (const int reward = question["reward_score"].toInt();
        reward > 0 && !r.accounts().withId(answerer).isEmpty()) {
        QJsonObject& balance = balanceOf(r, answerer);
        balance["points"] = balance.value("points").toInt() + reward;
        addLedgerEntryFor(r, answerer, "A", reward, "回答被采纳，获得悬赏");
    }
    return ok();
}

/// An answer or reply, as the lists of one's own and of those to one give it.
QJsonObject entry(Request& r, const QJsonObject& answer, const QString& me)
{
    QJsonObject row = served(r, answer);
    const QJsonObject question = questions(r).find("id", answer["title_id"]);
    row["status"] = question["status"].toInt();
    row["isdelete"] = isDeleted(question) ? 1 : 0;
    const QJsonArray read = r.state("qa/read").value(me).toArray();
    row["has_red_sign"] = read.contains(text(answer["id"])) ? 0 : 1;
    return row;
}

/// The caller's own answers, the newest first.
Reply written(Request& r)
{
    const QString me = r.userId();
    QJsonArray own;
    const QJsonArray all = answers(r).all();
    for (auto row = all.end(); row != all.begin();) {
        const QJsonObject answer = (*--row).toObject();
        if (authorOf(r, answer) == me)
            own.append(entry(r, answer, me));
    }
    return ok(after(own, r["id"], pageSize(r)));
}

/// Who an answer is meant for: the author of the answer it replies to, or else the asker.
QString recipientOf(Request& r, const QJsonObject& answer)
{
    if (!text(answer["reply_id"]).isEmpty())
        return authorOf(r, answers(r).find("id", text(answer["reply_id"]).toLongLong()));
    return authorOf(r, questions(r).find("id", answer["title_id"]));
}

/// Answers and replies that others gave the caller, the newest first, by page number.
Reply toMe(Request& r)
{
    const QString me = r.userId();
    QJsonArray mine;
    const QJsonArray all = answers(r).all();
    for (auto row = all.end(); row != all.begin();) {
        const QJsonObject answer = (*--row).toObject();
        if (authorOf(r, answer) == me || recipientOf(r, answer) != me)
            continue;
        QJsonObject given = entry(r, answer, me);
        // An answer to a question quotes the question; a reply, the answer.
        if (text(answer["reply_id"]).isEmpty()) {
            const QJsonObject question = questions(r).find("id", answer["title_id"]);
            given["re_nick_name"] = nameOf(r, question);
            given["re_comment"] = question["content"];
        }
        given["re_nick_name"] = given["re_nick_name"].toString() + ":";
        mine.append(given);
    }
    return ok(r.page(mine, "pageNo", "pageSize"));
}

const Topic questionAnswers([](Server& server) {
    server.on("V2.0/helpTalk/talk_Info.json", [](Request& r) { return detail(r); });
    server.on("V2.0/helpTalk/reply_submit.json", [](Request& r) { return answer(r); });
    server.on("V2.0/helpTalk/click_yes", [](Request& r) { return like(r); });
    server.on("V2.0/helpTalk/reply_reward.json", [](Request& r) { return adopt(r); });
    server.on("V2.0/helpTalk/reply_me.html", [](Request& r) { return written(r); });
    server.on("V2.0/helpTalk/message_talk_reply.json", [](Request& r) { return toMe(r); });
    server.on("sandbox/qa-too-often", [](Request& r) {
        r.state("qa/too-often")["on"] = r["on"] == "1";
        return ok();
    });
});

} // namespace
} // namespace sandbox
