#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

constexpr int DefaultPageSize = 10;

QJsonArray questions(Request& r)
{
    return r.table("qa/questions", "qa/question-list.json").all();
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
        return question["topic_id"].toString() == r["topic_id"];
    return true;
}

/// The questions after the one whose id is given, or from the newest.
QJsonArray listAfter(Request& r)
{
    const QString anchor = r["id"];
    const int size = r["pageSize"].isEmpty() ? DefaultPageSize : r["pageSize"].toInt();
    QJsonArray page;
    bool started = anchor.isEmpty() || anchor == "0";
    for (const QJsonValue& row : questions(r)) {
        const QJsonObject question = row.toObject();
        if (!started) {
            started = QString::number(question["id"].toInteger()) == anchor;
            continue;
        }
        if (belongs(question, r) && page.size() < size)
            page.append(question);
    }
    return page;
}

/// A search: the questions whose title or tag holds the word, older than the last one shown.
QJsonArray found(Request& r)
{
    // `/sandbox/fail-search` makes the next search of any kind fail once.
    QJsonObject& failing = r.state("info/fail-search");
    if (failing["armed"].toBool()) {
        failing["armed"] = false;
        throw refuse("服务繁忙，请稍后再试");
    }
    const QString word = r["word"];
    const int size = r["pageSize"].toInt();
    QJsonArray page;
    for (const QJsonValue& question : r.list("qa/questions.json")) {
        const bool matches =
            question["title"].toString().contains(word) || question["topic"].toString().contains(word);
        const bool older = r["id"].isEmpty() || question["id"].toString().toLongLong() < r["id"].toLongLong();
        if (matches && older && page.size() < size)
            page.append(question);
    }
    return page;
}

/// The recommended: the questions that have answers, most answered first.
QJsonArray suggested(Request& r)
{
    QList<QJsonObject> rows;
    for (const QJsonValue& row : questions(r))
        if (row["reply_count"].toInt() > 0)
            rows << row.toObject();
    std::ranges::stable_sort(rows, std::greater{},
                             [](const QJsonObject& q) { return q["reply_count"].toInt(); });
    QJsonArray all;
    for (const QJsonObject& row : rows)
        all.append(row);
    return r.page(all, "pageNo", "pageSize");
}

const Topic questionLists([](Server& server) {
    server.serve("V2.0/helpTalk/talk_tags.json", "qa/tags.json");
    server.on("V2.0/helpTalk/talk_list.json",
              [](Request& r) { return ok(r["word"].isEmpty() ? listAfter(r) : found(r)); });
    server.on("V2.0/helpTalk/suggestList.json", [](Request& r) { return ok(suggested(r)); });
});

} // namespace
} // namespace sandbox
