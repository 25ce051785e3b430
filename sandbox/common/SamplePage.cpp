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
        if (!entry.isEmpty() && isService)
            return entry["body"].toString()
                   + QString("\n<a class=\"button\" href=\"/h5/service-booking.html?id=%1\">预约%2</a>")
                         .arg(match.captured(2), entry["title"].toString().toHtmlEscaped());
        if (!entry.isEmpty())
            return paragraphs({entry["content"].toString(), "来健康圈说说你的故事，和大家一起交流。"});
    }
    return r.file("common/article.html");
}

/// The motif of a page's picture: the one its address asks for, else one that its title speaks of, else a
/// general one of health.
QString iconOf(const Request& r, const QString& title)
{
    static const QList<std::pair<QStringList, QString>> subjects{
        {{"心理", "情绪", "压力", "焦虑", "冥想"}, "self_improvement"},
        {{"睡", "失眠"}, "bedtime"},
        {{"药", "服用"}, "medication"},
        {{"心", "血压", "血脂"}, "monitor_heart"},
        {{"血糖", "糖尿病", "控糖"}, "bloodtype"},
        {{"孕", "产", "宝宝", "婴", "儿童", "疫苗", "接种"}, "child_care"},
        {{"跑", "走", "运动", "健身", "锻炼", "步"}, "directions_run"},
        {{"饮食", "营养", "食", "餐", "菜", "膳"}, "restaurant"},
        {{"喝水", "饮水"}, "water_drop"},
        {{"体检", "检查", "报告", "测评", "自测", "筛查"}, "fact_check"},
        {{"医院", "挂号", "门诊", "就诊", "住院"}, "local_hospital"},
    };
    if (!r["icon"].isEmpty())
        return r["icon"];
    for (const auto& [words, icon] : subjects)
        for (const QString& word : words)
            if (title.contains(word))
                return icon;
    static const QStringList general{"favorite", "spa", "health_and_safety", "eco"};
    qsizetype sum = 0;
    for (const QChar letter : title)
        sum += letter.unicode();
    return general[sum % general.size()];
}

Reply anyPage(Request& r)
{
    const QString title = r["title"].isEmpty() ? "健康小贴士" : r["title"];
    const QString picture = r.address() + "/pictures/article/"
                            + QUrl::toPercentEncoding(QString(r.path + title).remove('/'))
                            + "?w=690&amp;h=345&amp;icon=" + QUrl::toPercentEncoding(iconOf(r, title));
    return samplePage(r, title, "<img alt=\"\" src=\"" + picture + "\">\n" + bodyOf(r, title));
}

const Topic pages([](Server& server) { server.on("pages/*", anyPage); });

} // namespace
} // namespace sandbox
