#include "sandbox/qa/QaState.h"

namespace sandbox::qa {

Table questions(Request& r)
{
    return r.table("qa/questions", "qa/questions.json");
}

Table answers(Request& r)
{
    return r.table("qa/answers", "qa/answers.json");
}

int pageSize(Request& r)
{
    constexpr int DefaultPageSize = 10;
    return r["pageSize"].isEmpty() ? DefaultPageSize : r["pageSize"].toInt();
}

bool isDeleted(const QJsonObject& question)
{
    return question.isEmpty() || question["deleted"].toBool();
}

QJsonObject questionOrRefuse(Request& r, const QString& id)
{
    const QJsonObject question = questions(r).find("id", id.toLongLong());
    if (isDeleted(question))
        throw refuse("该问答已被删除", "20037");
    return question;
}

QString authorOf(Request& r, const QJsonObject& row)
{
    if (const QString id = text(row["user_id"]); !id.isEmpty())
        return id;
    const QString phone = row["msisdn"].toString();
    return phone.isEmpty() ? QString() : text(r.accounts().withPhone(phone).value("userid"));
}

QString nameOf(Request& r, const QJsonObject& row)
{
    const QJsonObject account = r.accounts().withId(authorOf(r, row));
    return account.isEmpty() ? row["nick_name"].toString() : account["nick_name"].toString();
}

QString viewer(Request& r)
{
    return r.isLoggedIn() ? r.userId() : QString();
}

namespace {

/// A sample row that names an account by its phone shows that account's picture, as the rows it writes do.
void withAccountPicture(Request& r, QJsonObject& row)
{
    const QString phone = row.take("msisdn").toString();
    if (!phone.isEmpty() && row["user_img_url"].toString().isEmpty())
        row["user_img_url"] = r.accounts().withPhone(phone).value("img_url");
}

} // namespace

QJsonObject listed(Request& r, QJsonObject question)
{
    question["nick_name"] = nameOf(r, question);
    question["user_id"] = authorOf(r, question);
    withAccountPicture(r, question);
    question["has_img"] = question["imgList"].toArray().isEmpty() ? 0 : 1;
    // An anonymous question names nobody; its asker still knows it by the id.
    if (text(question["hide_name"]) == "1") {
        question["nick_name"] = "匿名用户";
        question["user_img_url"] = "";
    }
    const QJsonArray given = answers(r).where("title_id", question["id"]);
    if (!given.isEmpty()) {
        const QJsonObject latest = given.last().toObject();
        question["replyDTO"] = QJsonObject{{"nick_name", nameOf(r, latest)}, {"comment", latest["comment"]}};
    }
    return question;
}

QJsonObject served(Request& r, QJsonObject answer)
{
    const QJsonArray likes = r.state("qa/likes").value(text(answer["id"])).toArray();
    answer["nick_name"] = nameOf(r, answer);
    // A reply names the answer's author as the author is called now.
    if (const QString repliedTo = text(answer["reply_id"]); !repliedTo.isEmpty())
        if (const QJsonObject replied = answers(r).find("id", repliedTo.toLongLong()); !replied.isEmpty())
            answer["re_nick_name"] = nameOf(r, replied);
    answer["user_id"] = authorOf(r, answer);
    withAccountPicture(r, answer);
    answer["yes_count"] = answer["yes_count"].toInt() + likes.size();
    answer["has_yes"] = likes.contains(viewer(r)) ? 1 : 0;
    return answer;
}

QJsonArray after(const QJsonArray& rows, const QString& anchor, int size)
{
    QJsonArray page;
    bool started = anchor.isEmpty() || anchor == "0";
    for (const QJsonValue& row : rows) {
        if (!started) {
            started = text(row["id"]) == anchor;
            continue;
        }
        if (page.size() < size)
            page.append(row);
    }
    return page;
}

} // namespace sandbox::qa
