#include "sandbox/common/SamplePage.h"

#include "sandbox/server/Server.h"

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

Reply anyPage(Request& r)
{
    const QString title = r["title"].isEmpty() ? "健康小贴士" : r["title"];
    const QString picture =
        r.address() + "/pictures/article/" + QUrl::toPercentEncoding(QString(r.path + title).remove('/'));
    const QString body = r.has("text") ? paragraphs(r["text"].split('\n')) : r.file("common/article.html");
    return samplePage(r, title, "<img alt=\"\" src=\"" + picture + "?w=690&amp;h=345\">\n" + body);
}

const Topic pages([](Server& server) { server.on("pages/*", anyPage); });

} // namespace
} // namespace sandbox
