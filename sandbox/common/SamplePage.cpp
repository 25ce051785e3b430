#include "sandbox/common/SamplePage.h"

#include "sandbox/server/Server.h"
#include "sandbox/server/Table.h"

#include <QRegularExpression>

namespace sandbox {

Reply samplePage(const Request& request, const QString& title, const QString& body)
{
    return html(request.file("common/page.html").arg(title.toHtmlEscaped(), body));
}

QString paragraphs(const QStringList& texts)
{
    QString markup;
    for (const QString& paragraph : texts)
        markup += "<p>" + paragraph.toHtmlEscaped() + "</p>\n";
    return markup;
}

namespace {

/// A body that fits the page: its own for a known title or name, a service's or a topic's words, or else
/// the general advice.
QString bodyOf(const Request& r, const QString& title)
{
    if (r.has("text"))
        return paragraphs(r["text"].split('\n'));
    const QString name = r.path.section('/', -1);
    const QJsonObject bodies = r.data("common/pages.json").toObject();
    if (const QJsonValue body = bodies[title]; body.isString())
        return body.toString();
    if (const QJsonValue body = bodies[name]; body.isString())
        return body.toString().replace("%1", title.toHtmlEscaped());

    static const QRegularExpression numbered("^(service|topic)(\\d+)$");
    if (const QRegularExpressionMatch match = numbered.match(name); match.hasMatch()) {
        const bool isService = match.captured(1) == "service";
        const QJsonObject entry = find(r.list(isService ? "guide/services.json" : "circles/topics.json"),
                                       "id", match.captured(2).toInt());
        if (!entry.isEmpty())
            return paragraphs(
                {entry["content"].toString(), isService ? "在“本院服务”中预约，服务人员会电话和您确认时间。"
                                                        : "来健康圈说说你的故事，和大家一起交流。"});
    }
    return r.file("common/article.html");
}

Reply anyPage(Request& r)
{
    const QString title = r["title"].isEmpty() ? "健康小贴士" : r["title"];
    const QString picture =
        r.address() + "/pictures/article/" + QUrl::toPercentEncoding(QString(r.path + title).remove('/'));
    return samplePage(r, title,
                      "<img alt=\"\" src=\"" + picture + "?w=690&amp;h=345\">\n" + bodyOf(r, title));
}

const Topic pages([](Server& server) { server.on("pages/*", anyPage); });

} // namespace
} // namespace sandbox
