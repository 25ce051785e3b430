// The review of a hospital that a patient writes after his visit, one for each hospital, which he may change.

#include "sandbox/booking/Bookings.h"
#include "sandbox/booking/Directory.h"
#include "sandbox/server/Server.h"
#include "sandbox/web/BridgePage.h"

namespace sandbox {
namespace {

constexpr qsizetype LongestReview = 200;
/// A booking's status once the patient has been seen.
const QString Visited = "2";

directory::Hospital reviewedHospital(const Request& r)
{
    const auto hospital = directory::hospitalWithId(r, r["station_id"]);
    if (!hospital)
        throw refuse("没有找到这家医院");
    return *hospital;
}

bool hasVisited(Request& r, const directory::Hospital& hospital)
{
    for (const QJsonValue booking : myBookings(r).where("station_id", hospital.id))
        if (text(booking["status"]) == Visited)
            return true;
    return false;
}

Table myReviews(Request& r)
{
    return r.myTable("booking/hospital-reviews");
}

/// The caller's review of the hospital, and whether he may write one.
Reply review(Request& r)
{
    const directory::Hospital hospital = reviewedHospital(r);
    const QJsonObject mine = myReviews(r).find("station_id", hospital.id);
    return ok(QJsonObject{{"may_review", hasVisited(r, hospital)},
                          {"review", mine.isEmpty() ? QJsonValue::Null : QJsonValue(mine)}});
}

Reply writeReview(Request& r)
{
    const directory::Hospital hospital = reviewedHospital(r);
    if (!hasVisited(r, hospital))
        return refuse("就诊后才能评价这家医院");
    const int score = r.number("score");
    if (score < 1 || score > 5)
        return refuse("请为这次就医打分");
    const QString content = r["content"].trimmed();
    if (content.isEmpty())
        return refuse("请写下您的就医感受");
    if (content.size() > LongestReview)
        return refuse(QString("评价最多%1个字").arg(LongestReview));
    const QJsonObject written{{"station_id", hospital.id},
                              {"score", score},
                              {"content", content},
                              {"time", r.now().toString("yyyy年M月d日")}};
    myReviews(r).put("station_id", written);
    return ok(written);
}

const Topic reviews([](Server& server) {
    server.on("h5/hospital/comments.html", [](Request& r) {
        const directory::Hospital hospital = reviewedHospital(r);
        return bridgePage(r, "点评" + hospital.name.toHtmlEscaped(), "booking/hospital-review.html",
                          escaped({{"hospital", hospital.name}, {"station_id", hospital.id}}));
    });
    server.on("h5/hospital/comment.json",
              [](Request& r) { return r.method == "POST" ? writeReview(r) : review(r); });
});

} // namespace
} // namespace sandbox
