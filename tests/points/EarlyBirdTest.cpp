#include "Common/Notifications.h"
#include "routes/AccountRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/WalletRoutes.h"
#include "support/app/PageTest.h"

namespace {

using EarlyBird = PageTest;

TEST_F(EarlyBird, AUserJoinsFromTheBalanceAndSignsInBeforeEight)
{
    Clock::setNow(startTime().addSecs(-3 * 3600));
    open(routes::EarlyBird{});
    EXPECT_TRUE(shows("2680"));
    EXPECT_TRUE(showsNow("第121期"));
    EXPECT_TRUE(showsNow("连续3天早上8:00前打卡的人瓜分奖金"));
    tap("一元加入");
    advance(1s);
    EXPECT_TRUE(opened<routes::PromptLogin>());
    back();

    logIn();
    open(routes::EarlyBird{});
    shot("early-bird");
    tap("一元加入");
    EXPECT_TRUE(shows("支付宝支付"));
    shot("early-bird-ways");
    tap("余额支付（余额8.80元）");
    EXPECT_TRUE(opened<routes::PayResult>());
    EXPECT_TRUE(shows("付款金额：￥ 1.00"));
    EXPECT_TRUE(showsNow("支付方式：余额支付"));
    shot("early-bird-receipt");
    EXPECT_EQ(sandbox.count("payByRest.json"), 1);
    EXPECT_EQ(sandbox.count("generate_orderV2.json"), 0);
    back();

    // The stake is in the pool, and its payer among those who joined.
    EXPECT_TRUE(shows("已有2681人参与  1517人次完成"));
    EXPECT_TRUE(showsNow("1倍"));
    tap("签到");
    EXPECT_TRUE(shows("签到成功"));
    EXPECT_EQ(sandbox.last("yiyuan/sign.json")["issue_id"], "121");
    EXPECT_TRUE(shows("今日已签到"));
    EXPECT_FALSE(canTap("今日已签到"));

    open(routes::Wallet{});
    EXPECT_TRUE(shows("7.80元"));
    EXPECT_TRUE(shows("天天早起第121期报名费"));
}

TEST_F(EarlyBird, AStakeThatTheBalanceDoesNotCoverGoesToAlipayWithItsReceipt)
{
    logIn();
    sandbox.answer(
        "myWalletInfo.json",
        QJsonObject{{"code", "0"},
                    {"result", QJsonObject{{"walletList", QJsonArray{QJsonObject{{"wallet_type", 1},
                                                                                 {"wallet_num", 0.5}}}}}}});
    open(routes::EarlyBird{});
    QObject listener;
    QString paidOrder;
    Notifications::OrderStatusDidChanged.observe({&listener, [&](const QString& id) { paidOrder = id; }});
    tap("一元加入");
    tap("模拟支付成功");
    EXPECT_TRUE(opened<routes::PayResult>());
    EXPECT_TRUE(shows("付款金额：￥ 1.00"));
    EXPECT_TRUE(showsNow("支付方式：支付宝"));
    EXPECT_EQ(paidOrder.size(), 20);
    EXPECT_EQ(sandbox.last("generate_orderV2.json")["order_money"], "1");
    EXPECT_EQ(sandbox.count("payByRest.json"), 0);
    EXPECT_EQ(sandbox.last("alipay_notify_url.htm")["out_trade_no"], paidOrder);
    back();
    EXPECT_TRUE(shows("1倍"));
}

TEST_F(EarlyBird, AStakeThatTheServerHasNotTakenIsNoSuccess)
{
    logIn();
    sandbox.answer("myWalletInfo.json", QJsonObject{{"code", "0"}, {"result", QJsonObject()}});
    open(routes::EarlyBird{});
    QObject listener;
    int changes = 0;
    Notifications::OrderStatusDidChanged.observe({&listener, [&changes](const QString&) { ++changes; }});
    // The client says paid, but the operator refuses the service's notice, or never answers it.
    for (const sandbox::Reply& notice : {sandbox::html("fail"), sandbox::json(QJsonObject(), 500)}) {
        sandbox.answer("alipay_notify_url.htm", notice);
        tap("一元加入");
        tap("模拟支付成功");
        advance(5s);
        EXPECT_TRUE(shows("支付结果待确认"));
        EXPECT_FALSE(opened<routes::PayResult>());
        shot("early-bird-unconfirmed");
        tap("确定");
        EXPECT_TRUE(shows("一元加入"));
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(EarlyBird, ThePageStaysWhileTheStakeIsPaidOrConfirmed)
{
    logIn();
    open(routes::EarlyBird{});
    const auto leaveAndRelease = [this](const QString& path) {
        back();
        drag({5, 300}, {330, 300});
        settle();
        EXPECT_TRUE(opened<routes::EarlyBird>());
        release(path);
        EXPECT_TRUE(opened<routes::PayResult>());
        EXPECT_TRUE(shows("付款金额：￥ 1.00"));
    };

    // From the balance, while the charge runs.
    sandbox.stall("payByRest.json");
    tap("一元加入");
    tap("余额支付（余额8.80元）");
    leaveAndRelease("payByRest.json");
    back();

    // Through Alipay, the only way of a new account's empty balance, while the server is asked whether the
    // stake came.
    logIn("13900139000");
    open(routes::EarlyBird{});
    sandbox.stall("hasSignInfoV2.json");
    tap("一元加入");
    tap("模拟支付成功");
    leaveAndRelease("hasSignInfoV2.json");
}

TEST_F(EarlyBird, ALostAnswerOfTheBalanceIsUnconfirmedWhileAStatusIsAFailure)
{
    logIn();
    open(routes::EarlyBird{});
    const auto payByRest = [this] {
        tap("一元加入");
        tap("余额支付（余额8.80元）");
    };

    // The server chose a status, and took nothing.
    sandbox.fail("payByRest.json", 403);
    payByRest();
    EXPECT_TRUE(shows("出了点小差错，一会再试试吧(403)!"));
    EXPECT_FALSE(showsNow("支付结果待确认"));
    EXPECT_TRUE(showsNow("一元加入"));

    // The stake was taken, but its answer lost: the page says so, and then shows the user in the issue.
    sandbox.restore();
    sandbox.dropReply("payByRest.json");
    payByRest();
    EXPECT_TRUE(shows("支付结果待确认"));
    EXPECT_FALSE(opened<routes::PayResult>());
    shot("early-bird-balance-unconfirmed");
    tap("确定");
    EXPECT_TRUE(shows("1倍"));
    EXPECT_FALSE(showsNow("一元加入"));
}

TEST_F(EarlyBird, AStakeTakenBeforeARedirectIsUnconfirmed)
{
    logIn();
    redirectAfterWork("payByRest.json");
    open(routes::EarlyBird{});
    tap("一元加入");
    tap("余额支付（余额8.80元）");
    EXPECT_TRUE(shows("支付结果待确认"));
    EXPECT_FALSE(showsNow("出了点小差错，一会再试试吧(404)!"));
    tap("确定");
    EXPECT_TRUE(shows("1倍"));
}

TEST_F(EarlyBird, TheServerRefusesASignInAfterEight)
{
    logIn();
    open(routes::EarlyBird{});
    tap("一元加入");
    tap("余额支付（余额8.80元）");
    EXPECT_TRUE(opened<routes::PayResult>());
    back();
    tap("签到");
    EXPECT_TRUE(shows("签到时间为每天早上8:00前，明天早点来吧"));
    EXPECT_TRUE(showsNow("签到"));
}

TEST_F(EarlyBird, TheDaysAndThePastIssues)
{
    logIn();
    open(routes::EarlyBird{});
    EXPECT_TRUE(shows("一元加入"));
    tap("往期回顾");
    EXPECT_TRUE(shows("奖金池：2000"));
    EXPECT_TRUE(showsNow("第120期"));
    EXPECT_TRUE(showsNow("开奖时间：03-15"));
    shot("early-bird-history");
    back();

    // The issue's days as the server gives them: yesterday signed, today marked.
    tap("活动时间");
    EXPECT_TRUE(shows("已签到"));
    EXPECT_TRUE(showsNow("今天"));
    back();

    open(routes::EarlyBirdDays{{{.date = "03-15"}, {.date = "03-16", .isToday = true}, {.date = "03-17"}}});
    EXPECT_TRUE(shows("未签到"));
    EXPECT_TRUE(showsNow("今天"));
    shot("early-bird-days");
}

TEST_F(EarlyBird, AnUnpaidStakeOpensTheFailedResult)
{
    logIn();
    open(routes::EarlyBird{});
    tap("一元加入");
    tap("支付宝支付");
    tap("模拟取消支付");
    EXPECT_TRUE(opened<routes::PayResult>());
    EXPECT_TRUE(shows("订单支付失败"));
}

} // namespace
