#include "platform/controls/TextLimit.h"
#include "sandbox/circles/Community.h"
#include "sandbox/points/Tasks.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

using namespace community;

/// The partner hospital of the access point that the device is attached to.
QString stationBySn(Request& r)
{
    const QJsonObject point = r.data("common/access-point.json").toObject();
    return r.header("sn") == point["ap_sn"].toString() ? point["station_name"].toString() : QString();
}

QJsonArray pictureList(const QString& joined)
{
    QJsonArray pictures;
    for (const QString& address : joined.split(',', Qt::SkipEmptyParts))
        pictures << QJsonObject{{"img_url", address}};
    return pictures;
}

QJsonObject submitted(Request& r)
{
    r.user();
    // The form takes at most 5000 UTF-16 units of text; its rules count the characters that show.
    const QString content = visibleText(r["content"]);
    if (visibleLength(content) < 5)
        throw refuse("内容字数应不少于5个字");
    if (content.size() > 5000)
        throw refuse("内容不能超过5000个字");
    if (visibleLength(r["title"]) > 30 || r["title"].size() > 200)
        throw refuse("标题不能超过30个字哦");
    const QJsonObject circle = find(r.list("circles/circles.json"), "id", r.number("type_id"));
    if (circle.isEmpty())
        throw refuse("请选择圈子");
    QJsonObject row{{"id", r.nextId().toLongLong()},
                    {"user_id", r.userId()},
                    {"circle_id", circle["id"]},
                    {"gmt_createtime", r.backend.expand("{{now|yyyy-MM-dd HH:mm}}")},
                    {"title", r["title"]},
                    {"content", content},
                    {"address", r["address"]},
                    {"visit_count", 0},
                    {"yes_count", 0},
                    {"imgList", pictureList(r["img_urls"])}};
    if (!r["topic_id"].isEmpty())
        row["topic_id"] = r.number("topic_id");
    posts(r).prepend(row);
    finishTask(r, Task::CirclePost);
    return shownPosts(r, {row}).first().toObject();
}

const Topic posting([](Server& server) {
    server.on("V2.0/circle/getStationBySn.json", [](Request& r) { return ok(stationBySn(r)); });
    server.on("V2.0/circle/submitTieZi.json", [](Request& r) { return ok(submitted(r)); });
});

} // namespace
} // namespace sandbox
