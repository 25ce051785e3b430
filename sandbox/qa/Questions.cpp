#include "sandbox/qa/QaState.h"

namespace sandbox {
namespace {

using namespace qa;

/// The questions that are still asked, as lists give them, the newest first.
QJsonArray listedQuestions(Request& r)
{
    QJsonArray rows;
    for (const QJsonValue& row : questions(r).all())
        if (!isDeleted(row.toObject()))
            rows.append(listed(r, row.toObject()));
    return rows;
}

/// The kinds of list: "1" all, "2" with a reward, "3" still without answers; none, one tag.
bool belongs(const QJsonObject& question, Request& r)
{
    const QString type = r["type"];
    if (type == "2")
        return question["reward_score"].toInt() > 0;
    if (type == "3")
        return question["reply_count"].toInt() == 0;
    if (type.isEmpty())
        return text(question["topic_id"]) == r["topic_id"];
    return true;
}

QJsonArray listAfter(Request& r)
{
    QJsonArray kind;
    for (const QJsonValue& row : listedQuestions(r))
        if (belongs(row.toObject(), r))
            kind.append(row);
    return after(kind, r["id"], pageSize(r));
}

/// A search: the questions whose text or tag holds the word, older than the last one shown.
QJsonArray found(Request& r)
{
    // `/sandbox/fail-search` makes the next search of any kind fail once.
    QJsonObject& failing = r.state("info/fail-search");
    if (failing["armed"].toBool()) {
        failing["armed"] = false;
        throw refuse("服务繁忙，请稍后再试");
    }
    const QString word = r["word"];
    QJsonArray page;
    for (const QJsonValue& question : listedQuestions(r)) {
        const bool matches =
            question["content"].toString().contains(word) || question["topic"].toString().contains(word);
        const bool older = r["id"].isEmpty() || question["id"].toInteger() < r["id"].toLongLong();
        if (matches && older && page.size() < pageSize(r))
            page.append(question);
    }
    return page;
}

/// The recommended: the questions that have answers, most answered first.
QJsonArray suggested(Request& r)
{
    QList<QJsonObject> rows;
    for (const QJsonValue& row : listedQuestions(r))
        if (row["reply_count"].toInt() > 0)
            rows << row.toObject();
    std::ranges::stable_sort(rows, std::greater{},
                             [](const QJsonObject& q) { return q["reply_count"].toInt(); });
    QJsonArray all;
    for (const QJsonObject& row : rows)
        all.append(row);
    return r.page(all, "pageNo", "pageSize");
}

/// The caller's own questions, each with how many answers came since the caller last looked.
QJsonArray mine(Request& r)
{
    const QString me = r.userId();
    QJsonArray own;
    for (const QJsonValue& row : listedQuestions(r)) {
        QJsonObject question = row.toObject();
        if (question["user_id"].toString() != me)
            continue;
        const qint64 seen = r.state("qa/seen").value(text(question["id"])).toInteger();
        int unseen = 0;
        for (const QJsonValue& answer : answers(r).where("title_id", question["id"]))
            // What the asker wrote is not news to them.
            if (answer["id"].toInteger() > seen && authorOf(r, answer.toObject()) != me)
                ++unseen;
        question["last_count"] = unseen;
        question["last_reply_id"] = seen;
        own.append(question);
    }
    return after(own, r["id"], pageSize(r));
}

/// Withdraws the caller's questions, given by ids joined with ",".
Reply withdraw(Request& r)
{
    const QString me = r.userId();
    Table all = questions(r);
    const QStringList ids = r["title_id"].split(',', Qt::SkipEmptyParts);
    if (ids.isEmpty())
        return refuse("请选择要删除的提问");
    for (const QString& id : ids) {
        const QJsonObject question = all.find("id", id.toLongLong());
        if (question.isEmpty() || authorOf(r, question) != me)
            return refuse("只能删除自己的提问");
    }
    for (const QString& id : ids)
        all.update("id", id.toLongLong(), {{"deleted", true}});
    return ok();
}

/// The most answered questions, each saying whether it offers points.
QJsonArray hot(Request& r)
{
    QJsonArray rows;
    for (const QJsonValue& row : suggested(r)) {
        const QJsonObject question = row.toObject();
        rows.append(QJsonObject{{"id", question["id"]},
                                {"content", question["content"]},
                                {"reply_count", question["reply_count"]},
                                {"status", question["reward_score"].toInt() > 0 ? 1 : 0}});
    }
    return rows;
}

/// Today's: those still waiting for a solution that offer points.
QJsonArray today(Request& r)
{
    QJsonArray rows;
    for (const QJsonValue& row : listedQuestions(r))
        if (row["reward_score"].toInt() > 0 && row["status"].toInt() == 0)
            rows.append(row);
    return rows;
}

const Topic questionLists([](Server& server) {
    server.serve("V2.0/helpTalk/talk_tags.json", "qa/tags.json");
    server.on("V2.0/helpTalk/talk_list.json",
              [](Request& r) { return ok(r["word"].isEmpty() ? listAfter(r) : found(r)); });
    server.on("V2.0/helpTalk/suggestList.json", [](Request& r) { return ok(suggested(r)); });
    server.on("V2.0/helpTalk/my_ask", [](Request& r) { return ok(mine(r)); });
    server.on("V2.0/helpTalk/hot_ask.json", [](Request& r) { return ok(hot(r)); });
    server.on("V2.0/helpTalk/todayAsk.json", [](Request& r) { return ok(today(r)); });
    server.on("V2.0/helpTalk/qx_ask.json", [](Request& r) { return withdraw(r); });
});

} // namespace
} // namespace sandbox
