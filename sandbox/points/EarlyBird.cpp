#include "sandbox/points/EarlyBird.h"
#include "sandbox/common/SamplePage.h"
#include "sandbox/points/Balance.h"
#include "sandbox/server/Server.h"
#include "sandbox/wallet/Wallet.h"

namespace sandbox {
namespace {

/// Refuses a visitor as the game's calls do.
void needsUser(const Request& r)
{
    if (!r.isLoggedIn())
        throw refuse("请先登录", "401");
}

Reply treasureList(Request& r)
{
    needsUser(r);
    // Only the sample account has won before; its withdrawals since come first.
    QJsonArray records = withdrawalRecords(r);
    for (const QJsonValue earlier : r.myHistory("points/treasures.json"))
        records << earlier;
    return ok(r.page(records, "pageNo", "pageSize"));
}

constexpr int Issue = 121;
constexpr auto IssueId = "121";
constexpr int IssueDays = 3;
constexpr qint64 StakeCents = 100;
/// Signing in counts before eight in the morning, by the device's clock, as every day of the sandbox.
const QTime SignBefore{8, 0};
/// The running issue as it stood when the sandbox began: its pool in yuan, who joined and who signed today.
constexpr int SamplePool = 2680;
constexpr int SampleJoined = 2680;
constexpr int SampleSigned = 1932;

/// The running issue began yesterday, and each one before it three days earlier: the dates that the pages
/// show stay around today, whatever day the sandbox runs.
QDate issueStart(const Request& r, int issue)
{
    return r.now().date().addDays(-1 - IssueDays * (Issue - issue));
}

QString monthDay(const QDate& date)
{
    return date.toString("MM-dd");
}

/// 0 may join, 1 has joined and may sign in this morning, 2 has signed in today.
int punchStatus(Request& r)
{
    if (!r.isLoggedIn())
        return 0;
    const QJsonObject& game = r.myState("points/early-bird");
    if (!game.contains("joined"))
        return 0;
    return game.value("signed").toString() == r.now().date().toString(Qt::ISODate) ? 2 : 1;
}

Reply signInfo(Request& r)
{
    const int status = punchStatus(r);
    QJsonArray days;
    for (int day = -1; day <= 1; ++day) {
        const QDate date = r.now().date().addDays(day);
        days << QJsonObject{
            {"date", monthDay(date)}, {"istoday", day == 0}, {"issign", day < 0 || status == 2}};
    }
    return ok(QJsonObject{
        {"user_id", r.userId()},
        {"issue_id", IssueId},
        {"punch_status", status},
        {"sign_time", "8:00前"},
        {"times", status == 0 ? 0 : std::max(r.myState("points/early-bird")["stakes"].toInt(), 1)},
        {"timeList", days},
        {"punch_prompt", status == 2 ? "今日已签到" : ""}});
}

/// What the users of the sandbox added to the running issue: `stakes` in yuan, `joined`, and `signed` on
/// `day`.
QJsonObject& issueOf(Request& r)
{
    return r.state("points/early-bird-issue");
}

void join(Request& r, const QString& userId, int stakes)
{
    QJsonObject& game = r.state("points/early-bird@" + userId);
    game["joined"] = true;
    game["stakes"] = stakes;
    QJsonObject& issue = issueOf(r);
    issue["stakes"] = issue["stakes"].toInt() + stakes;
    issue["joined"] = issue["joined"].toInt() + 1;
}

int signedToday(Request& r)
{
    const QJsonObject& issue = issueOf(r);
    return issue["day"].toString() == r.now().date().toString(Qt::ISODate) ? issue["signed"].toInt() : 0;
}

Reply lotteryInfo(Request& r)
{
    const QString drawn = monthDay(issueStart(r, Issue).addDays(IssueDays));
    const QJsonObject& issue = issueOf(r);
    return ok(QJsonObject{{"all_money", SamplePool + issue["stakes"].toInt()},
                          {"join_count", SampleJoined + issue["joined"].toInt()},
                          {"sign_count", SampleSigned + signedToday(r)},
                          {"person_time", 1517},
                          {"issue", "第121期"},
                          {"issue_id", IssueId},
                          {"lottery_date", drawn},
                          {"lottery_intr",
                           "1. 每人每期报名费1元，可多倍参与。\n2. 连续3天在早上8:00前签到即为完成。\n"
                           "3. 完成者按倍数瓜分奖金池，奖金存入我的财富。"},
                          {"nextInfo", "下一期报名将于" + drawn + "开始"}});
}

/// Whose stake an order is, for a payment notice that names no user.
QJsonObject& stakeOwners(Request& r)
{
    return r.state("points/early-bird-orders");
}

/// The stake is paid through Alipay, whose verified notice joins the user to the issue.
Reply order(Request& r)
{
    needsUser(r);
    if (punchStatus(r) != 0)
        return refuse("你已参加本期活动");
    const QString orderId = r.orderNumber();
    stakeOwners(r)[orderId] =
        QJsonObject{{"user", r.userId()}, {"stakes", std::max(r["quantity"].toInt(), 1)}};
    return ok(QJsonObject{
        {"order_id", orderId},
        {"goods_name", "天天早起第121期"},
        {"desc", "报名费"},
        {"pay_money", QString::number(r["order_money"].toInt() * r["quantity"].toInt()) + ".00"}});
}

/// Joins the running issue with stakes taken from the balance.
Reply payByRest(Request& r)
{
    needsUser(r);
    if (punchStatus(r) != 0)
        return refuse("你已参加本期活动");
    const int stakes = std::max(r["quantity"].toInt(), 1);
    const qint64 stake = StakeCents * stakes;
    QJsonObject& balance = balanceOf(r);
    const qint64 rest = balance["wallet_cents"].toInteger();
    if (rest < stake)
        return refuse("余额不足，请选择其他支付方式");
    balance["wallet_cents"] = rest - stake;
    addBalanceFlow(r, "天天早起第121期报名费", -stake);
    join(r, r.userId(), stakes);
    return ok(QJsonObject{{"order_id", r.orderNumber()}});
}

Reply sign(Request& r)
{
    needsUser(r);
    if (punchStatus(r) != 1)
        return refuse("现在不能签到");
    if (r.now().time() >= SignBefore)
        return refuse("签到时间为每天早上8:00前，明天早点来吧");
    const QString today = r.now().date().toString(Qt::ISODate);
    r.myState("points/early-bird")["signed"] = today;
    QJsonObject& issue = issueOf(r);
    issue["signed"] = signedToday(r) + 1;
    issue["day"] = today;
    return ok();
}

const Topic earlyBird([](Server& server) {
    server.on("V2.0/yiyuan/getMyTreasureList.json", treasureList);
    server.on("V2.0/yiyuan/hasSignInfoV2.json", signInfo);
    server.on("V2.0/yiyuan/getAllLotteryInfo.json", lotteryInfo);
    server.on("V2.0/yiyuan/generate_orderV2.json", order);
    server.on("V2.0/yiyuan/sign.json", sign);
    server.on("V2.0/yiyuan/payByRest.json", payByRest);
    server.on("V2.0/yiyuan/getActivityList.json", [](Request& r) {
        QJsonArray issues;
        for (int issue = Issue - 1; issue > Issue - 5; --issue)
            issues << QJsonObject{{"issue", QString("第%1期").arg(issue)},
                                  {"starttime", monthDay(issueStart(r, issue))},
                                  {"lottery_date", monthDay(issueStart(r, issue).addDays(IssueDays))},
                                  {"all_money", QString::number(2000 + (issue % 5) * 130)},
                                  {"person_time", QString::number(1200 + (issue % 7) * 41)},
                                  {"join_count", "2300"},
                                  {"lottery_count", "1"}};
        return ok(issues);
    });
    server.on("h5/health_info.html", [](Request& r) {
        return samplePage(r, "规则说明",
                          paragraphs({"每期活动需连续3天在规定时间内签到，完成后即可瓜分奖金池。",
                                      "奖金实时存入我的财富，满1元即可提现到支付宝。"}));
    });
});

} // namespace

bool earlyBird::markPaid(Request& r, const QString& orderId)
{
    // An order of an earlier sandbox names only its owner, of one stake.
    const QJsonValue stake = stakeOwners(r).take(orderId);
    const QString owner = stake.isString() ? stake.toString() : stake["user"].toString();
    if (owner.isEmpty())
        return false;
    join(r, owner, std::max(stake["stakes"].toInt(), 1));
    return true;
}

} // namespace sandbox
