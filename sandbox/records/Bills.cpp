// The inpatient bill of the caller's stay, day by day from the day of admission that his plan counts from.

#include "sandbox/booking/Directory.h"
#include "sandbox/plans/Stay.h"
#include "sandbox/server/Server.h"
#include "sandbox/web/BridgePage.h"

namespace sandbox {
namespace {

/// Each day's charges, in cents: those of every day, then that day's own.
QJsonArray chargesOf(const Request& r, int day)
{
    const QJsonObject items = r.data("records/bill-items.json").toObject();
    const QJsonArray byDay = items["by_day"].toArray();
    QJsonArray charges = items["every_day"].toArray();
    for (const QJsonValue item :
         day <= byDay.size() ? byDay[day - 1].toArray() : items["later_days"].toArray())
        charges.append(item);
    return charges;
}

QJsonObject billOf(Request& r, const Stay& stay)
{
    // A stay that has outlasted its plan is still billed only for the plan's days, as it was discharged.
    const int billedDays = std::min(stay.day, stay.planDays);
    QJsonArray days;
    qint64 total = 0;
    for (int day = 1; day <= billedDays; ++day) {
        const QJsonArray charges = chargesOf(r, day);
        qint64 subtotal = 0;
        for (const QJsonValue charge : charges)
            subtotal += charge["amount"].toInteger();
        total += subtotal;
        days.append(QJsonObject{{"day", day},
                                {"date", stay.admitted.addDays(day - 1).toString("M月d日")},
                                {"charges", charges},
                                {"subtotal", subtotal}});
    }
    const qint64 deposit = r.data("records/bill-items.json")["deposit"].toInteger();
    return {{"hospital", directory::hospitals(r).value(0).name},
            {"department", stay.department},
            {"admitted", stay.admitted.toString("yyyy年M月d日")},
            {"day", stay.day},
            {"discharged", stay.day > stay.planDays},
            {"days", days},
            {"total", total},
            {"deposit", deposit},
            {"balance", deposit - total}};
}

const Topic bills([](Server& server) {
    server.on("h5/home/getBillList.html",
              [](Request& r) { return bridgePage(r, "我的住院账单", "records/bill.html"); });
    server.on("h5/home/bill.json", [](Request& r) {
        r.user(); // a visitor is refused
        const std::optional<Stay> stay = stayOf(r);
        return ok(stay ? QJsonValue(billOf(r, *stay)) : QJsonValue::Null);
    });
});

} // namespace
} // namespace sandbox
