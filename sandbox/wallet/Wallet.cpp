#include "sandbox/wallet/Wallet.h"
#include "sandbox/points/Balance.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

// The user's balance is the welfare tab's `wallet_cents`; health money, the bound Alipay account, the flows
// of both kinds, the exchange cards and the withdrawals are kept here. The early-bird prizes are paid into
// that balance, and a withdrawal, from the wallet or from the prize list, takes from it. Only the sample
// account has a past here; any other wallet starts empty at its registration.
//
// A withdrawal holds its money at once, and reaches the Alipay account at ten in the morning of the next
// working day, within the three working days that the application promises; until then its flow says that
// it is being handled.

enum Kind { BalanceFlow = 1, HealthFlow = 2 };

bool hasPast(const Request& r)
{
    return Accounts::hasSampleHistory(r.user());
}

QJsonObject& walletOf(Request& r)
{
    QJsonObject& wallet = r.myState("wallet/wallet");
    // The sample's health money is what its health flows add up to.
    if (wallet.isEmpty())
        wallet = {{"health_cents", hasPast(r) ? 1500 : 0}, {"account", ""}};
    return wallet;
}

QString yuan(qint64 cents)
{
    return QString("%1%2.%3")
        .arg(cents < 0 ? "-" : "")
        .arg(std::abs(cents) / 100)
        .arg(std::abs(cents) % 100, 2, 10, QChar('0'));
}

Table flows(Request& r)
{
    return r.myTable("wallet/flows", "wallet/flows.json");
}

void addFlow(Request& r, Kind kind, const QString& title, qint64 cents, const QJsonObject& more = {})
{
    flows(r).prepend(merged({{"kind", kind},
                             {"title", title},
                             {"create_time", r.timestamp()},
                             {"moneyStr", (cents > 0 ? "+" : "") + yuan(cents)}},
                            more));
}

constexpr auto WithdrawalTitle = "余额提现";
constexpr auto WithdrawalHandledTitle = "余额提现（处理中）";

Table withdrawals(Request& r)
{
    return r.myTable("wallet/withdrawals");
}

QDateTime payoutOf(const QDateTime& asked)
{
    QDate day = asked.date().addDays(1);
    while (day.dayOfWeek() > Qt::Friday)
        day = day.addDays(1);
    return QDateTime(day, QTime(10, 0));
}

/// An account as a list shows it to whoever looks over the user's shoulder: "138****8000",
/// "li****@example.com".
QString maskedAccount(const QString& account)
{
    if (const qsizetype at = account.indexOf('@'); at >= 0)
        return account.left(std::min<qsizetype>(at, 2)) + "****" + account.mid(at);
    return account.size() > 7 ? account.left(3) + "****" + account.right(4) : account.left(1) + "****";
}

/// Pays out the withdrawals whose time has come.
void settleWithdrawals(Request& r)
{
    for (const QJsonValue withdrawal : withdrawals(r).where("paid", false)) {
        if (QDateTime::fromString(withdrawal["payout"].toString(), Qt::ISODate) > r.now())
            continue;
        withdrawals(r).update("id", withdrawal["id"], {{"paid", true}});
        flows(r).update("withdrawal", withdrawal["id"], {{"title", WithdrawalTitle}});
    }
}

Table cards(Request& r)
{
    return r.myTable("wallet/exchange-cards", "wallet/exchange-cards.json");
}

/// An amount of yuan with at most two decimals, in cents; -1 for anything else.
qint64 centsOf(const QString& money)
{
    static const QRegularExpression amount(R"(^\d{1,9}(\.\d{1,2})?$)");
    if (!amount.match(money).hasMatch())
        return -1;
    return qRound64(money.toDouble() * 100);
}

Reply walletInfo(Request& r)
{
    settleWithdrawals(r);
    const QJsonObject& wallet = walletOf(r);
    const qint64 balance = balanceOf(r)["wallet_cents"].toInteger();
    const qint64 health = wallet["health_cents"].toInteger();
    return ok(QJsonObject{
        {"balance", double(balance + health) / 100},
        {"account", wallet["account"]},
        {"walletList", QJsonArray{QJsonObject{{"wallet_type", 1},
                                              {"wallet_title", "随时提取"},
                                              {"wallet_num", double(balance) / 100}},
                                  QJsonObject{{"wallet_type", 2},
                                              {"wallet_title", "可用于兑换加速卡"},
                                              {"wallet_num", double(health) / 100}}}},
        {"cardInfo", QJsonObject{{"desc", "健康金兑换卡：用积分兑换健康金"},
                                 {"h5_url", r.address() + "/pages/exchange-cards?title=健康金兑换卡"}}}});
}

Reply flowPage(Request& r)
{
    const int kind = r["click_type"].toInt();
    if (kind != BalanceFlow && kind != HealthFlow)
        return refuse("参数错误");
    settleWithdrawals(r);
    const int number = r["pageNo"].toInt();
    const int size = r["pageSize"].isEmpty() ? 10 : r["pageSize"].toInt();
    // Flow pages count from 0.
    return ok(page(flows(r).where("kind", kind), number + 1, size));
}

Reply modifyAccount(Request& r)
{
    if (r["account"].trimmed().isEmpty())
        return refuse("请输入支付宝账号");
    walletOf(r)["account"] = r["account"];
    return ok();
}

Reply useCard(Request& r)
{
    const QJsonObject card = cards(r).find("cardId", r["cardId"]);
    if (card.isEmpty())
        return refuse("没有找到这张兑换卡");
    if (card["is_used"].toInt() != 0)
        return refuse("这张兑换卡已经使用过了");
    if (card["is_expired"].toInt() != 0)
        return refuse("这张兑换卡已过期");
    cards(r).update("cardId", card["cardId"], {{"is_used", 1}});
    addHealthMoney(r, text(card["prize_name"]), centsOf(text(card["exchange_money"])));
    return ok();
}

Reply withdraw(Request& r)
{
    const QString account = r["account"];
    if (account.trimmed().isEmpty())
        return refuse("请输入支付宝账号");
    const qint64 cents = centsOf(r["money"]);
    if (cents <= 0)
        return refuse("请输入正确的提现金额");
    QJsonObject& balance = balanceOf(r);
    const qint64 rest = balance["wallet_cents"].toInteger();
    if (cents > rest)
        return refuse("提现金额大于余额");
    balance["wallet_cents"] = rest - cents;
    const QString id = r.nextId();
    withdrawals(r).prepend({{"id", id},
                            {"account", account},
                            {"money", yuan(cents)},
                            {"date", r.timestamp()},
                            {"payout", payoutOf(r.now()).toString(Qt::ISODate)},
                            {"paid", false}});
    // The account withdrawn to is the one kept for the next withdrawal, and the one the wallet shows.
    walletOf(r)["account"] = account;
    addFlow(r, BalanceFlow, WithdrawalHandledTitle, -cents, {{"withdrawal", id}});
    return ok();
}

} // namespace

void addBalanceFlow(Request& r, const QString& title, qint64 cents)
{
    addFlow(r, BalanceFlow, title, cents);
}

void addHealthMoney(Request& r, const QString& title, qint64 cents)
{
    QJsonObject& wallet = walletOf(r);
    wallet["health_cents"] = wallet["health_cents"].toInteger() + cents;
    addFlow(r, HealthFlow, title, cents);
}

QJsonArray withdrawalRecords(Request& r)
{
    settleWithdrawals(r);
    QJsonArray records;
    for (const QJsonValue withdrawal : withdrawals(r).all()) {
        const bool paid = withdrawal["paid"].toBool(true);
        records << QJsonObject{
            {"type", 2},
            {"pay_status", paid ? 1 : 0},
            {"pay_status_name", paid ? "" : "处理中"},
            {"content", "提现"},
            {"money", withdrawal["money"].toString().toDouble()},
            {"account", "支付宝 " + maskedAccount(withdrawal["account"].toString())},
            {"date", QDateTime::fromString(withdrawal["date"].toString(), "yyyy-MM-dd HH:mm:ss")
                         .toString("MM-dd HH:mm")}};
    }
    return records;
}

namespace {

const Topic wallet([](Server& server) {
    server.on("V2.0/task/myWalletInfo.json", walletInfo);
    server.on("V2.0/task/myAccountFlowList.json", flowPage);
    server.on("V2.0/task/modifyAccountInfo.json", modifyAccount);
    server.on("V2.0/task/myExchangeCardList.json", [](Request& r) {
        return ok(QJsonObject{{"cardList", cards(r).all()},
                              {"desc", "去积分商城获取更多兑换卡"},
                              {"h5_url", r.address() + "/pages/exchange-cards?title=兑换卡"}});
    });
    server.on("V2.0/task/use_exchangeCard.json", useCard);
    server.on("V2.0/yiyuan/addWithDraw.json", withdraw);
    server.on("V2.0/yiyuan/getMyRestTreasure.json", [](Request& r) {
        return ok(QJsonObject{{"restMoney", double(balanceOf(r)["wallet_cents"].toInteger()) / 100},
                              {"account", walletOf(r)["account"]}});
    });
});

} // namespace
} // namespace sandbox
