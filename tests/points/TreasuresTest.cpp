#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "routes/PointsRoutes.h"
#include "routes/WalletRoutes.h"
#include "routes/WebRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString Rest = "getMyRestTreasure.json";
const QString List = "getMyTreasureList.json";

using Treasures = PageTest;

TEST_F(Treasures, TheBalanceAndTheRecordsWithTheirStates)
{
    logIn();
    // A withdrawal is handled until the next working day.
    sandbox.call(
        "V2.0/yiyuan/addWithDraw.json",
        {{"token", ZVUser_Info::getUserInfo().my_token}, {"account", "13800138000"}, {"money", "1.00"}});
    open(routes::MyTreasures{});
    EXPECT_TRUE(shows("7.8")); // the wallet's balance, into which the prizes are paid
    EXPECT_TRUE(showsNow("第120期早起瓜分奖金"));
    EXPECT_TRUE(showsNow("处理中"));
    EXPECT_EQ(sandbox.last(List)["pageSize"], "20");
    shot("treasures");

    tap("提现");
    EXPECT_TRUE(opened<routes::Withdraw>());
    back();
    tap("规则");
    EXPECT_TRUE(opened<routes::Web>());
    back();

    // A withdrawal elsewhere reads the balance and the first page again.
    sandbox.clearRequests();
    Notifications::TakeCashAdded.post();
    settle();
    EXPECT_EQ(sandbox.count(Rest), 1);
    EXPECT_EQ(sandbox.last(List)["pageNo"], "1");
}

TEST_F(Treasures, ANothingOrNegativeOrUnreadBalanceCannotBeWithdrawn)
{
    logIn();
    sandbox.answer(Rest, sandbox::ok(QJsonObject{{"restMoney", 0}}));
    open(routes::MyTreasures{});
    EXPECT_TRUE(shows("收支明细"));
    EXPECT_FALSE(canTap("提现"));
    back();

    sandbox.answer(Rest, sandbox::ok(QJsonObject{{"restMoney", -5}}));
    open(routes::MyTreasures{});
    EXPECT_TRUE(shows("收支明细"));
    EXPECT_TRUE(showsNow("--"));
    EXPECT_FALSE(canTap("提现"));
    back();

    sandbox.fail(Rest, 503);
    open(routes::MyTreasures{});
    EXPECT_TRUE(shows("收支明细"));
    EXPECT_TRUE(showsNow("--"));
    EXPECT_FALSE(canTap("提现"));
}

TEST_F(Treasures, AFailedPageIsAskedForAgainAndAnEmptyListSaysSo)
{
    logIn();
    sandbox.answer(List, sandbox::ok(QJsonArray()));
    open(routes::MyTreasures{});
    EXPECT_TRUE(shows("暂无数据!"));

    sandbox.restore();
    pullDown();
    EXPECT_TRUE(shows("第120期早起瓜分奖金"));
    sandbox.fail(List, 500);
    scrollTo("第101期早起瓜分奖金");
    EXPECT_EQ(sandbox.last(List)["pageNo"], "2");
    sandbox.restore();
    drag({187, 500}, {187, 200});
    settle();
    EXPECT_EQ(sandbox.last(List)["pageNo"], "2");
    EXPECT_TRUE(shows("第96期早起瓜分奖金"));
}

} // namespace
