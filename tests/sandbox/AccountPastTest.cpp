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

/// A store that holds what its user did: how many rows a path gives, with the sample history or without.
struct OwnStore {
    const char* path;
    Pairs parameters;
    /// The list in the result; the result itself when empty.
    const char* list = "";
    bool sampleHasRows = true;
};

const OwnStore ownStores[] = {
    {"h5/home/reports.json", {}},
    {"V2.0/user/getFavorites.html", {{"pageno", "1"}, {"pagesize", "100"}}, "products"},
    {"V2.0/hosInfoComments/getCollectionList.json", {{"pageNo", "1"}, {"pageSize", "100"}}, "", false},
    {"V2.0/user/list_my_pushInfo.html", {}},
    {"V2.0/htools/findFetalMovementRecord.json", {{"pageNo", "1"}, {"pageSize", "100"}}},
    {"hos/departhealthplan/getUserHistoryHealthPlan.json", {}},
    {"hos/departhealthplan/getTodayHealthPlanTask.json", {}, "notFinishTaskList"},
    {"V2.0/circle/mineBeiReplyList.json", {{"pageNo", "1"}, {"pageSize", "100"}}},
    {"V2.0/circle/mineReplyList.json", {{"pageNo", "1"}, {"pageSize", "100"}}},
    {"V2.0/circle/sendMyList.json", {{"pageNo", "1"}, {"pageSize", "100"}}},
    {"V2.0/helpTalk/getInviteAttentionList.json", {{"pageNo", "1"}, {"pageSize", "100"}}},
    {"V2.0/helpTalk/my_ask", {}},
    {"V2.0/helpTalk/reply_me.html", {}},
    {"V2.0/scoreStore/myOrderList.json", {{"pageNo", "1"}, {"pageSize", "100"}}, "", false},
    {"V2.0/user/get_my_goods", {{"pageno", "1"}, {"pagesize", "100"}}, "", false},
    {"hos/guahao/mySubcribeList.html", {{"pageNo", "1"}, {"pageSize", "100"}}},
    {"hos/listHealthRecords.html", {}},
    {"V2.0/yiyuan/getMyTreasureList.json", {{"pageNo", "1"}, {"pageSize", "100"}}},
    {"V2.0/task/myAccountFlowList.json", {{"click_type", "1"}, {"pageNo", "0"}, {"pageSize", "100"}}},
    {"V2.0/task/myExchangeCardList.json", {}, "cardList"},
};

TEST_F(AccountPast, ANewAccountsOwnStoresHoldNothingButWhatItDid)
{
    const QString sampleToken = text(sandbox.addAccount()["token"]);
    const QString newToken = text(sandbox.addAccount("13700137000")["token"]);
    const auto rowsOf = [&](const OwnStore& store, const QString& token) {
        Pairs parameters = store.parameters;
        parameters.emplaceBack("token", token);
        const QJsonObject reply = sandbox.call(store.path, parameters);
        EXPECT_EQ(text(reply["code"]), "0") << store.path;
        const QJsonValue result = reply["result"];
        return (*store.list ? result[store.list] : result).toArray().size();
    };
    for (const OwnStore& store : ownStores) {
        EXPECT_EQ(rowsOf(store, newToken), 0) << store.path;
        if (store.sampleHasRows)
            EXPECT_GT(rowsOf(store, sampleToken), 0) << store.path;
    }

    token = newToken;
    // Without a stay there is no plan of the day to show, not a finished one.
    const QJsonObject today =
        sandbox.call("hos/departhealthplan/getTodayHealthPlanTask.json", {{"token", newToken}});
    EXPECT_EQ(today["result"]["planid"].toInt(), -1);
    EXPECT_EQ(result("user/count_my_new_pushInfo.html").toInt(), 0);
    EXPECT_EQ(result("circle/myRedInfo.json").toInt(), 0);
    // The notices to everyone, without those of the sample's own wallet.
    const QJsonArray notices = result("helpTalk/getNoticeList.json", {{"pageSize", "100"}}).toArray();
    EXPECT_FALSE(notices.isEmpty());
    for (const QJsonValue notice : notices)
        EXPECT_NE(notice["title"], "钱包到账提醒");

    // What it does is its own, and nobody else's.
    result("htools/saveFetalMovementRecord.json",
           {{"starttime", "2026-03-16 09:00"}, {"endtime", "2026-03-16 10:00"}, {"count", "6"}});
    const OwnStore fetalRecords{"V2.0/htools/findFetalMovementRecord.json", {}};
    EXPECT_EQ(rowsOf(fetalRecords, newToken), 1);
    EXPECT_EQ(rowsOf(fetalRecords, text(sandbox.addAccount("13600136000")["token"])), 0);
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
