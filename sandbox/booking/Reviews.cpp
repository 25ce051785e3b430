#include "sandbox/booking/Bookings.h"
#include "sandbox/booking/Directory.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

constexpr int bestLevel = 5;

Table writtenReviews(Request& r)
{
    return r.table("booking/reviews");
}

/// What users wrote, then the samples: all of them for a department's first doctor, fewer down the list.
QJsonArray reviewsOfAskedDoctor(Request& r)
{
    QJsonArray reviews = writtenReviews(r).where("doc_code", r["doc_code"]);
    if (const auto doctor = directory::doctorWithCode(r, r["doc_code"])) {
        const QJsonArray samples = r.list("booking/reviews.json");
        for (int i = doctor->rank * 2; i < samples.size(); ++i)
            reviews += merged(samples[i].toObject(), {{"id", QString::number(i + 1)}});
    }
    return reviews;
}

Reply summary(Request& r)
{
    const QJsonArray reviews = reviewsOfAskedDoctor(r);
    int stars = 0;
    for (const QJsonValue review : reviews)
        stars += text(review["level"]).toInt();
    const int percent = reviews.isEmpty() ? 0 : stars * 100 / (bestLevel * reviews.size());
    return ok(QJsonObject{{"count", QString::number(reviews.size())}, {"level", QString::number(percent)}});
}

Reply review(Request& r)
{
    const QJsonObject booking = myBookings(r).find("yuyue_id", r["yuyue_id"]);
    if (booking["canReview"] != "1")
        return refuse("该预约暂不能评价");
    if (r["content"].isEmpty() || r.number("level") < 1 || r.number("level") > bestLevel)
        return refuse("请填写评价内容和满意度");

    const QDate visit = QDate::fromString(text(booking["date_time"]).left(10), Qt::ISODate);
    writtenReviews(r).prepend(
        {{"id", r.nextId()},
         {"doc_code", booking["doc_code"]},
         {"name", r["is_niming"] == "1" ? "匿名用户" : text(booking["patient_name"]).left(1) + "**"},
         {"content", r["content"]},
         {"level", r["level"]},
         {"date", r.now().toString("yyyy-MM-dd")},
         {"last_days", QString::number(visit.daysTo(r.now().date()))}});
    myBookings(r).update("yuyue_id", r["yuyue_id"], {{"canReview", "0"}});
    return ok();
}

const Topic reviews([](Server& server) {
    server.on("hos/pingjia/reviewDoctorList.html",
              [](Request& r) { return ok(r.page(reviewsOfAskedDoctor(r), "pageNo", "pageSize")); });
    server.on("hos/pingjia/reviewDoctorLevelAndCount.html", summary);
    server.on("hos/pingjia/reviewDoctor.html", review);
});

} // namespace
} // namespace sandbox
