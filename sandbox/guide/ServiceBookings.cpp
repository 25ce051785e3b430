// The health services' booking page, which the accompany entry opens as the user's own.

#include "sandbox/server/Server.h"
#include "sandbox/web/BridgePage.h"

#include <QRegularExpression>

namespace sandbox {
namespace {

constexpr int daysOffered = 7;

QJsonArray services(const Request& r)
{
    return r.list("guide/services.json");
}

/// From tomorrow on, written as the page shows them: "3月17日 周二".
QStringList offeredDays(const Request& r)
{
    QStringList days;
    for (int ahead = 1; ahead <= daysOffered; ++ahead)
        days += QLocale(QLocale::Chinese).toString(r.now().date().addDays(ahead), "M月d日 ddd");
    return days;
}

QString options(const QStringList& values, const QString& chosen = {})
{
    QString markup;
    for (const QString& value : values)
        markup +=
            QString("<option%1>%2</option>").arg(value == chosen ? " selected" : "", value.toHtmlEscaped());
    return markup;
}

Reply bookingPage(Request& r)
{
    QStringList titles;
    for (const QJsonValue service : services(r))
        titles += service["title"].toString();
    // Without a service, the page is the user's own: the one that the accompany entry opens.
    const QString chosen = find(services(r), "id", r["id"].toInt())["title"].toString();
    return bridgePage(r, chosen.isEmpty() ? "我的陪诊预约" : "服务预约", "guide/service-booking.html",
                      {{"services", options(titles, chosen)}, {"days", options(offeredDays(r))}});
}

Table myBookings(Request& r)
{
    return r.myTable("guide/service-bookings");
}

Reply book(Request& r)
{
    Table mine = myBookings(r);
    const QJsonObject service = find(services(r), "title", r["service"]);
    static const QRegularExpression mobile("^1\\d{10}$");
    if (service.isEmpty())
        return refuse("请选择服务项目");
    if (!offeredDays(r).contains(r["day"]) || !QStringList{"上午", "下午"}.contains(r["period"]))
        return refuse("请选择七天内的服务时间");
    if (r["name"].trimmed().isEmpty() || r["name"].size() > 20)
        return refuse("请填写服务对象的姓名");
    if (!mobile.match(r["phone"]).hasMatch())
        return refuse("请填写正确的11位手机号");
    for (const QJsonValue booking : mine.all())
        if (booking["title"] == service["title"] && booking["day"] == r["day"]
            && booking["period"] == r["period"])
            return refuse("这个时段已经预约过了");
    return ok(mine.prepend({{"id", r.nextId()},
                            {"title", service["title"]},
                            {"day", r["day"]},
                            {"period", r["period"]},
                            {"name", r["name"].trimmed()},
                            {"phone", r["phone"]},
                            {"note", r["note"].left(60)},
                            {"status", "待确认"},
                            {"time", r.timestamp()}}));
}

const Topic serviceBookings([](Server& server) {
    server.on("h5/service-booking.html", bookingPage);
    server.on("h5/service-booking/mine.json", [](Request& r) { return ok(myBookings(r).all()); });
    server.on("h5/service-booking/book.json", book);
});

} // namespace
} // namespace sandbox
