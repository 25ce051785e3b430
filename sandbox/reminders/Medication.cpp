#include "sandbox/points/Balance.h"
#include "sandbox/points/Ledger.h"
#include "sandbox/reminders/DoseBook.h"
#include "sandbox/server/Server.h"

#include <QCryptographicHash>

namespace sandbox {
namespace {

constexpr char SignWord[] = "SBOX";
constexpr int PunchReward = 5;

Reply lookUpDrug(Request& r)
{
    const QString token = r.header("token");
    const QString signedText = SignWord + r["timestamp"] + (token.size() > 4 ? token.left(4) : QString());
    if (r["sign"].toLatin1()
        != QCryptographicHash::hash(signedText.toUtf8(), QCryptographicHash::Md5).toHex())
        return refuse("签名错误");
    const QJsonObject drug = find(r.list("reminders/drugs.json"), "code", r["code"]);
    return ok(QJsonObject{{"isfound", !drug.isEmpty()}, {"drugname", drug["name"].toString()}});
}

Reply punch(Request& r)
{
    DoseBook(r).punch(r["id"]);
    QJsonObject& balance = balanceOf(r);
    balance["points"] = balance["points"].toInt() + PunchReward;
    addLedgerEntry(r, "A", PunchReward, "按时服药打卡");
    return ok();
}

Reply punchRecord(Request& r)
{
    const QString month = r.has("month") ? r["month"] : r.now().toString("yyyyMM");
    return ok(QJsonObject{{"monthPunch", DoseBook(r).month(r["id"], month)}});
}

const Topic medication([](Server& server) {
    const QString base = "hos/medicationremind/";
    server.setting("keys/drug_lookup_sign", SignWord);
    server.on(base + "getDrugNameByCode.json", lookUpDrug);
    server.serve(base + "getAllFrequency.json", "reminders/frequencies.json");
    server.on(base + "getRemindList.json", [](Request& r) { return ok(DoseBook(r).describePlans()); });
    server.on(base + "getRemindDetail.json",
              [](Request& r) { return ok(DoseBook(r).describePlan(r["id"])); });
    server.on(base + "saveRemindPlan.json", [](Request& r) {
        DoseBook(r).save();
        return ok();
    });
    server.on(base + "delRemindPlan.json", [](Request& r) {
        DoseBook(r).remove(r["id"]);
        return ok();
    });
    server.on(base + "punchCard.json", punch);
    server.on(base + "getPunchRecord.json", punchRecord);
});

} // namespace
} // namespace sandbox
