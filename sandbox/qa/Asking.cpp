#include "sandbox/points/Balance.h"
#include "sandbox/points/Ledger.h"
#include "sandbox/points/Tasks.h"
#include "sandbox/qa/QaState.h"
#include "sandbox/server/Server.h"

#include <QUrl>

namespace sandbox {
namespace {

/// The first address comes as it is, the later ones escaped once more.
QJsonArray pictureAddresses(const QString& joined)
{
    QJsonArray pictures;
    const QStringList parts = joined.split("@,", Qt::SkipEmptyParts);
    for (qsizetype index = 0; index < parts.size(); ++index)
        pictures << QJsonObject{
            {"img_url", index == 0 ? parts[index] : QUrl::fromPercentEncoding(parts[index].toUtf8())}};
    return pictures;
}

QJsonObject asked(Request& r)
{
    const QJsonObject user = r.user();
    const QString content = r["content"];
    if (content.trimmed().size() < 5)
        throw refuse("提问内容不少于5个字");
    const QJsonObject tag = find(r.list("qa/tags.json"), "id", r["topic_id"]);
    if (tag.isEmpty())
        throw refuse("请选择分类");
    const int reward = r.number("reward_score");
    if (reward < 0 || reward > balanceOf(r).value("points").toInt())
        throw refuse("积分不足");
    const QJsonArray pictures = pictureAddresses(r["img_urls"]);
    const QJsonObject question{{"id", r.nextId().toLongLong()},
                               {"user_id", r.userId()},
                               {"user_img_url", user["img_url"]},
                               {"nick_name", user["nick_name"]},
                               {"title", ""},
                               {"content", content},
                               {"topic_id", tag["id"]},
                               {"topic", tag["topic"]},
                               {"gmt_createtime", r.backend.expand("{{now|MM-dd HH:mm}}")},
                               {"status", 0},
                               {"reply_count", 0},
                               {"reward_score", reward},
                               {"has_img", int(!pictures.isEmpty())},
                               {"imgList", pictures},
                               {"hide_name", r["hide_id"] == "1" ? "1" : "0"}};
    qa::questions(r).prepend(question);
    // The reward is set aside from the asker's points at once, and goes to the answer adopted.
    if (reward > 0) {
        balanceOf(r)["points"] = balanceOf(r).value("points").toInt() - reward;
        addLedgerEntry(r, "B", reward, "悬赏提问");
    }
    finishTask(r, Task::Question);
    return question;
}

const Topic asking([](Server& server) {
    server.on("V2.0/helpTalk/talk_submit.json", [](Request& r) { return ok(asked(r)); });
});

} // namespace
} // namespace sandbox
