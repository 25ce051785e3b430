#include "support/SandboxTest.h"

#include <QDateTime>

using namespace sandbox;

namespace {

// What an account's figures show must be what its rows add up to, and none of its rows may be older than
// the account.
class AccountPast : public SandboxTest {
protected:
    QJsonValue result(const QString& path, Pairs parameters = {})
    {
        parameters.emplaceBack("token", token);
        const QJsonObject reply = sandbox.call("V2.0/" + path, parameters);
        EXPECT_EQ(text(reply["code"]), "0") << path.toStdString();
        return reply["result"];
    }

    QJsonArray ledger()
    {
        return result("user/user_score_detail_list.html", {{"pagesize", "100"}}).toArray();
    }
    QJsonArray flows(const QString& kind)
    {
        return result("task/myAccountFlowList.json",
                      {{"click_type", kind}, {"pageNo", "0"}, {"pageSize", "100"}})
            .toArray();
    }
    double wallet(int kind)
    {
        for (const QJsonValue part : result("task/myWalletInfo.json")["walletList"].toArray())
            if (part["wallet_type"].toInt() == kind)
                return part["wallet_num"].toDouble();
        ADD_FAILURE() << "no wallet of kind " << kind;
        return -1;
    }

    static int pointsIn(const QJsonArray& rows)
    {
        int sum = 0;
        for (const QJsonValue row : rows)
            sum += (text(row["score_type"]) == "B" ? -1 : 1) * text(row["score"]).toInt();
        return sum;
    }
    static double moneyIn(const QJsonArray& rows)
    {
        double sum = 0;
        for (const QJsonValue row : rows)
            sum += text(row["moneyStr"]).toDouble();
        return sum;
    }

    QString token;
};

TEST_F(AccountPast, ANewAccountStartsEmptyAtItsRegistration)
{
    advance(std::chrono::hours(2));
    const QString registered = Clock::now().toString("yyyy-MM-dd HH:mm:ss");
    token = text(sandbox.addAccount("13700137000")["token"]);
    advance(std::chrono::minutes(7));

    const QJsonArray rows = ledger();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["source_type_desc"], "注册账号");
    EXPECT_EQ(rows[0]["score"], "500");
    EXPECT_EQ(rows[0]["modify_time"], registered);
    EXPECT_EQ(result("user/user_get_score.html").toInt(), 500);

    EXPECT_EQ(wallet(1), 0);
    EXPECT_EQ(wallet(2), 0);
    EXPECT_TRUE(flows("1").isEmpty());
    EXPECT_TRUE(flows("2").isEmpty());
    EXPECT_TRUE(result("task/myExchangeCardList.json")["cardList"].toArray().isEmpty());
    EXPECT_TRUE(
        result("yiyuan/getMyTreasureList.json", {{"pageNo", "1"}, {"pageSize", "100"}}).toArray().isEmpty());

    // What the account does later is written after its registration.
    result("health_center/sign.json");
    EXPECT_EQ(ledger().size(), 2);
    EXPECT_EQ(pointsIn(ledger()), result("user/user_get_score.html").toInt());
}

TEST_F(AccountPast, TheSampleAccountsHistoryAddsUpToItsFigures)
{
    token = text(sandbox.addAccount()["token"]);

    const QJsonArray rows = ledger();
    EXPECT_EQ(pointsIn(rows), result("user/user_get_score.html").toInt());
    // The registration is where the history begins.
    EXPECT_EQ(rows.last()["source_type_desc"], "注册账号");
    for (const QJsonValue row : rows)
        EXPECT_GE(text(row["modify_time"]), text(rows.last()["modify_time"]))
            << text(row["id"]).toStdString();

    EXPECT_DOUBLE_EQ(moneyIn(flows("1")), wallet(1));
    EXPECT_DOUBLE_EQ(moneyIn(flows("2")), wallet(2));

    // The early-bird prizes and the withdrawals that the riches page lists went through the balance.
    double prizes = 0;
    for (const QJsonValue row :
         result("yiyuan/getMyTreasureList.json", {{"pageNo", "1"}, {"pageSize", "100"}}).toArray())
        prizes += (row["type"].toInt() == 2 ? -1 : 1) * row["money"].toDouble();
    double passed = 0;
    for (const QJsonValue flow : flows("1"))
        if (text(flow["title"]).contains("早起瓜分奖金") || text(flow["title"]) == "余额提现")
            passed += text(flow["moneyStr"]).toDouble();
    EXPECT_NEAR(prizes, passed, 0.001);
}

} // namespace
