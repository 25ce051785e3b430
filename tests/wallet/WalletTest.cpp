#include "Common/Notifications.h"
#include "platform/controls/TextField.h"
#include "routes/PointsRoutes.h"
#include "routes/WalletRoutes.h"
#include "support/app/PageTest.h"
#include "wallet/WalletLook.h"
#include "wallet/withdraw/AmountEntry.h"

namespace {

const QString Info = "myWalletInfo.json";
const QString Flows = "myAccountFlowList.json";

QJsonArray flowRows(int count, const QString& title)
{
    QJsonArray rows;
    for (int i = 0; i < count; ++i)
        rows.append(QJsonObject{{"title", QString("%1%2").arg(title).arg(i)},
                                {"create_time", "2026-03-16 10:00:00"},
                                {"moneyStr", "+1.00"}});
    return rows;
}

QJsonObject page(int count, const QString& title)
{
    return {{"code", "0"}, {"result", flowRows(count, title)}};
}

using Wallet = PageTest;

TEST_F(Wallet, ShowsTheMoneyTheAccountAndTheFlowsOfEitherKind)
{
    logIn();
    open(routes::Wallet{});
    EXPECT_TRUE(shows("23.80财富"));
    EXPECT_TRUE(shows("请设置支付宝账号"));
    EXPECT_TRUE(shows("8.80元"));
    EXPECT_TRUE(shows("15.00元"));
    EXPECT_TRUE(shows("健康金兑换卡：用积分兑换健康金"));
    EXPECT_TRUE(shows("好友同享红包"));
    EXPECT_EQ(sandbox.last(Flows)["click_type"], "1");
    EXPECT_EQ(sandbox.last(Flows)["pageNo"], "0");
    shot("wallet");

    tap("健康金");
    EXPECT_TRUE(shows("完善个人资料"));
    EXPECT_FALSE(showsNow("好友同享红包"));
    EXPECT_EQ(sandbox.last(Flows)["click_type"], "2");
    tap("健康金");
    EXPECT_EQ(sandbox.count(Flows), 3);
    EXPECT_EQ(sandbox.last(Flows)["pageNo"], "0");
}

TEST_F(Wallet, ALateReplyOfOneKindNeverLandsUnderTheOther)
{
    logIn();
    sandbox.stallNext(Flows);
    open(routes::Wallet{});
    sandbox.answer(Flows, page(3, "健康金流水"));
    tap("健康金");
    EXPECT_TRUE(shows("健康金流水0"));
    release(Flows);
    settle();
    EXPECT_FALSE(showsNow("好友同享红包"));
    EXPECT_TRUE(showsNow("健康金流水2"));
}

TEST_F(Wallet, AFailedNextPageIsAskedForAgain)
{
    logIn();
    sandbox.answer(Flows, page(10, "流水"));
    open(routes::Wallet{});
    EXPECT_TRUE(shows("流水0"));
    sandbox.fail(Flows, 503);
    scrollTo("流水9");
    fling({187, 600}, {187, 300});
    settle();
    EXPECT_EQ(sandbox.last(Flows)["pageNo"], "1");
    const int asked = sandbox.count(Flows);

    sandbox.answer(Flows, page(4, "第二页"));
    fling({187, 600}, {187, 300});
    scrollTo("第二页3");
    EXPECT_EQ(sandbox.count(Flows), asked + 1);
    EXPECT_EQ(sandbox.last(Flows)["pageNo"], "1");
}

TEST_F(Wallet, AnAccountIsBoundAndShownAfterTheReload)
{
    logIn();
    open(routes::Wallet{});
    tap("请设置支付宝账号");
    tap("修改");
    EXPECT_EQ(sandbox.count("modifyAccountInfo.json"), 0);

    tap("请设置支付宝账号");
    type("zhang.san@example.com");
    tap("修改");
    EXPECT_TRUE(shows("上传成功"));
    EXPECT_EQ(sandbox.last("modifyAccountInfo.json")["account"], "zhang.san@example.com");
    EXPECT_TRUE(shows("绑定支付宝账号：zhang.san@example.com >"));
}

TEST_F(Wallet, TheExchangeCardRowOpensItsPageOrSaysThereIsNone)
{
    logIn();
    sandbox.answer(Info, QJsonObject{{"code", "0"}, {"result", QJsonObject{{"balance", 1}}}});
    open(routes::Wallet{});
    tap("健康金兑换卡");
    EXPECT_TRUE(shows("暂无健康金兑换卡可以兑换"));
    tap("确定");
    sandbox.restore(Info);
    push(new Page);
    back();
    tap("健康金兑换卡");
    EXPECT_TRUE(opened<routes::PointsMallWeb>());
}

TEST_F(Wallet, ARefusedSummaryKeepsWhatWasShown)
{
    logIn();
    open(routes::Wallet{});
    EXPECT_TRUE(shows("23.80财富"));
    sandbox.answer(Info, sandbox::refuse("钱包维护中"));
    push(new Page);
    back();
    EXPECT_TRUE(shows("钱包维护中"));
    EXPECT_TRUE(showsNow("23.80财富"));
}

TEST_F(Wallet, BeforeTheWalletHasBeenReadNothingPassesForAFigure)
{
    logIn();
    sandbox.fail(Info, 503);
    open(routes::Wallet{});
    EXPECT_FALSE(showsNow("0.00财富"));
    EXPECT_FALSE(showsNow("0.00元"));
    EXPECT_EQ(texts().count("--"), 3);
    EXPECT_FALSE(canTap("余额提现"));
    shot("wallet-unloaded");

    sandbox.restore(Info);
    push(new Page);
    back();
    EXPECT_TRUE(shows("23.80财富"));
    EXPECT_TRUE(canTap("余额提现"));

    // An absurd figure is no figure either, and the others still show.
    sandbox.answer(
        Info,
        QJsonObject{{"code", "0"},
                    {"result", QJsonObject{{"balance", -5},
                                           {"walletList", QJsonArray{QJsonObject{{"wallet_type", 2},
                                                                                 {"wallet_num", "NaN"}}}}}}});
    push(new Page);
    back();
    EXPECT_TRUE(waitUntil([this] { return texts().count("--") == 2; }));
    EXPECT_TRUE(showsNow("8.80元"));
}

TEST_F(Wallet, AFailedFlowPageIsToldInTheErrorOverlay)
{
    logIn();
    sandbox.answer(Flows, sandbox::refuse("流水暂不可查"));
    open(routes::Wallet{});
    ASSERT_TRUE(shows("流水暂不可查"));
    // The error overlay stands over the middle of the page, where a toast stands near the bottom.
    EXPECT_LT(std::abs(rectOf("流水暂不可查").center().y() - 333), 100);
    EXPECT_TRUE(showsNow("23.80财富"));
}

// Withdrawal

TEST(AmountEntry, JudgesTheTextThatEachChangeLeaves)
{
    struct Case {
        QString proposed;
        bool accepted;
    };
    const Case cases[] = {
        {"12.", true},    {"12.34", true},  {"12.345", false},  {"912.34", true}, {"12..3", false},
        {"1.2.3", false}, {"1.234", false}, {"1.99", true},     {".", true},      {"", true},
        {"12a", false},   {"-1", false},    {"１２．３", true}, {"١٢٣", true},    {"1 2", false},
        {"1e5", false},   {"1。5", true},   {"1。5。", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AmountEntry::accepts(c.proposed), c.accepted) << c.proposed.toStdString();
    EXPECT_EQ(AmountEntry::normalized("１２．３"), "12.3");
    EXPECT_EQ(AmountEntry::normalized("٣٫٥"), "3.5");
    EXPECT_EQ(AmountEntry::normalized("1。5"), "1.5");
}

TEST(AmountEntry, ReadsTypedAmountsInCentsNeverRoundingUp)
{
    EXPECT_EQ(AmountEntry::centsOf("100"), 10000);
    EXPECT_EQ(AmountEntry::centsOf("0.29"), 29);
    EXPECT_EQ(AmountEntry::centsOf("１.５"), 150);
    EXPECT_EQ(AmountEntry::centsOf("000000000001"), 100);
    EXPECT_EQ(AmountEntry::centsOf("."), 0);
    EXPECT_EQ(AmountEntry::centsOf("0.00"), 0);
    // Too large for any wallet is more than the balance, not nothing.
    EXPECT_EQ(AmountEntry::centsOf("12345678901234567890"), std::numeric_limits<qint64>::max());
    EXPECT_EQ(WalletLook::centsOfText("1.239"), 123);
}

using Withdrawal = PageTest;

TEST_F(Withdrawal, ChecksAccountAmountAndBalanceThenWithdrawsTheWholeBalance)
{
    logIn();
    open(routes::Wallet{});
    tap("余额提现");
    EXPECT_TRUE(opened<routes::Withdraw>());
    // The wallet's balance, the same money that the wallet page shows.
    EXPECT_TRUE(shows("当前余额：8.80"));
    shot("withdraw");

    type("支付宝账号", "   ");
    tap("提交");
    EXPECT_TRUE(shows("请输入支付宝账号"));
    type("支付宝账号", "li.si@example.com");
    tap("提交");
    EXPECT_TRUE(shows("请输入提现金额"));
    type("输入提现金额", "8.81");
    tap("提交");
    EXPECT_TRUE(shows("提现金额大于余额，请重新输入"));
    EXPECT_EQ(sandbox.count("addWithDraw.json"), 0);

    int notified = 0;
    Notifications::TakeCashAdded.observe({&owner, [&notified] { ++notified; }});
    type("输入提现金额", "8.80");
    tap("提交");
    EXPECT_TRUE(shows("我们将在三个工作日内到账"));
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(sandbox.last("addWithDraw.json")["money"], "8.80");
    tap("确定");
    EXPECT_TRUE(opened<routes::Wallet>());
    EXPECT_TRUE(shows("-8.80"));
    EXPECT_TRUE(showsNow("余额提现（处理中）"));
    EXPECT_TRUE(shows("0.00元"));
    // The account withdrawn to is the one the wallet now names.
    EXPECT_TRUE(showsNow("绑定支付宝账号：li.si@example.com >"));
    open(routes::Withdraw{});
    EXPECT_TRUE(shows("当前余额：0.00"));

    // Paid out on the next working day, the money stays withdrawn.
    Clock::setNow(startTime().addDays(1));
    open(routes::Wallet{});
    EXPECT_TRUE(shows("-8.80"));
    EXPECT_FALSE(showsNow("余额提现（处理中）"));
    EXPECT_TRUE(showsNow("0.00元"));
}

TEST_F(Withdrawal, TakesDigitsOfAnyWidthAndSaysWhenAnyAmountIsTooMuch)
{
    logIn();
    open(routes::Withdraw{});
    EXPECT_TRUE(shows("当前余额：8.80"));
    type("支付宝账号", "li.si@example.com");
    type("输入提现金额", "123456789012");
    tap("提交");
    EXPECT_TRUE(shows("提现金额大于余额，请重新输入"));

    type("输入提现金额", "１.５");
    EXPECT_TRUE(showsNow("1.5"));
    tap("提交");
    EXPECT_TRUE(shows("我们将在三个工作日内到账"));
    EXPECT_EQ(sandbox.last("addWithDraw.json")["money"], "1.50");
    tap("确定");

    // A Chinese keyboard types its full stop for the point.
    open(routes::Withdraw{});
    type("支付宝账号", "li.si@example.com");
    type("输入提现金额", "1。5");
    EXPECT_TRUE(showsNow("1.5"));
    tap("提交");
    EXPECT_TRUE(shows("我们将在三个工作日内到账"));
    EXPECT_EQ(sandbox.last("addWithDraw.json")["money"], "1.50");
}

TEST_F(Withdrawal, AWithdrawalWhoseReplyIsLostTakesTheMoneyOnceAndClaimsNoSuccess)
{
    logIn();
    open(routes::Withdraw{});
    type("支付宝账号", "li.si@example.com");
    type("输入提现金额", "1.00");
    sandbox.dropReply("addWithDraw.json");
    tap("提交");
    settle();
    EXPECT_EQ(sandbox.count("addWithDraw.json"), 1);
    EXPECT_FALSE(showsNow("我们将在三个工作日内到账"));
    EXPECT_TRUE(showsNow("提现未能确认"));

    sandbox.restore("addWithDraw.json");
    open(routes::Withdraw{});
    EXPECT_TRUE(shows("当前余额：7.80"));
}

TEST_F(Withdrawal, NothingIsWithdrawnBeforeTheBalanceHasCome)
{
    logIn();
    sandbox.fail("getMyRestTreasure.json", 503);
    open(routes::Withdraw{});
    EXPECT_TRUE(shows("当前余额：--"));
    EXPECT_FALSE(canTap("提交"));
    shot("withdraw-unloaded");
}

TEST_F(Withdrawal, ALongAccountShowsFromItsStart)
{
    logIn();
    sandbox.answer(
        "getMyRestTreasure.json",
        QJsonObject{{"code", "0"},
                    {"result", QJsonObject{{"restMoney", 8.8}, {"account", "wang.wu@example.com"}}}});
    open(routes::Withdraw{});
    EXPECT_TRUE(shows("当前余额：8.80"));
    TextField* account = nullptr;
    for (TextField* field : window().findChildren<TextField*>())
        if (field->accessibleName() == "支付宝账号")
            account = field;
    ASSERT_TRUE(account);
    // The line shows what lies around its caret.
    EXPECT_EQ(account->cursorPosition(), 0);
    type("支付宝账号", "zhao.liu.longname@example.com");
    EXPECT_GT(account->cursorPosition(), 0);
    tap("提现金额");
    EXPECT_EQ(account->cursorPosition(), 0);
    EXPECT_EQ(account->text(), "zhao.liu.longname@example.com");
    shot("withdraw-long-account");
}

TEST_F(Withdrawal, ARefusalIsShownAndTheFormKept)
{
    logIn();
    sandbox.answer("addWithDraw.json", sandbox::refuse("提现功能维护中"));
    open(routes::Withdraw{});
    type("支付宝账号", "li.si@example.com");
    type("输入提现金额", "1");
    tap("提交");
    EXPECT_TRUE(shows("提现功能维护中"));
    EXPECT_TRUE(opened<routes::Withdraw>());
    EXPECT_TRUE(showsNow("li.si@example.com"));
}

TEST_F(Withdrawal, ALostAnswerLeadsToTheFlowsWhileAStatusIsAFailure)
{
    logIn();
    int notified = 0;
    Notifications::TakeCashAdded.observe({&owner, [&notified] { ++notified; }});
    open(routes::Wallet{});
    tap("余额提现");
    type("支付宝账号", "li.si@example.com");
    type("输入提现金额", "1");

    // The server answered with a status of its own, and withdrew nothing.
    sandbox.fail("addWithDraw.json", 403);
    tap("提交");
    settle();
    EXPECT_FALSE(showsNow("提现未能确认"));
    EXPECT_TRUE(opened<routes::Withdraw>());
    EXPECT_EQ(notified, 0);

    // The money went, but the answer did not come back. Meanwhile the page stays.
    sandbox.restore();
    sandbox.stall("addWithDraw.json");
    sandbox.dropReply("addWithDraw.json");
    tap("提交");
    back();
    EXPECT_TRUE(opened<routes::Withdraw>());
    release();
    EXPECT_TRUE(shows("提现未能确认"));
    EXPECT_FALSE(showsNow("我们将在三个工作日内到账"));
    EXPECT_EQ(notified, 1);
    shot("withdraw-unconfirmed");
    tap("查看余额明细");
    EXPECT_TRUE(opened<routes::Wallet>());
    EXPECT_TRUE(shows("-1.00"));
}

TEST_F(Withdrawal, OneRedirectedAfterTheMoneyWentIsUnconfirmedAndNotMadeAgain)
{
    logIn();
    open(routes::Wallet{});
    tap("余额提现");
    type("支付宝账号", "li.si@example.com");
    type("输入提现金额", "2");
    redirectAfterWork("addWithDraw.json");
    tap("提交");
    EXPECT_TRUE(shows("提现未能确认"));
    EXPECT_FALSE(showsNow("出了点小差错，一会再试试吧(404)!"));
    // The balance that the form knew is gone with the money: a second tap withdraws nothing.
    EXPECT_FALSE(canTap("提交"));
    EXPECT_EQ(sandbox.count("addWithDraw.json"), 1);

    sandbox.restore();
    tap("查看余额明细");
    EXPECT_TRUE(opened<routes::Wallet>());
    EXPECT_TRUE(shows("6.80元"));
}

// Exchange cards

using Coupons = PageTest;

TEST_F(Coupons, AUsedCardRaisesTheHealthMoneyAndTellsTheWallet)
{
    logIn();
    open(routes::Wallet{});
    tap("使用兑换卡");
    EXPECT_TRUE(opened<routes::HealthMoneyCards>());
    EXPECT_TRUE(shows("健康金10元兑换卡"));
    EXPECT_TRUE(shows("已过期"));
    EXPECT_TRUE(shows("已使用"));
    EXPECT_TRUE(shows("去积分商城获取更多兑换卡"));
    shot("coupons");

    tap("健康金3元兑换卡");
    EXPECT_FALSE(showsNow("是否使用"));
    tap("健康金10元兑换卡");
    EXPECT_TRUE(shows("是否使用"));
    tap("取消");
    EXPECT_EQ(sandbox.count("use_exchangeCard.json"), 0);

    const int walletLoads = sandbox.count(Info);
    tap("健康金10元兑换卡");
    tap("使用");
    EXPECT_TRUE(waitUntil([this] { return texts().count("已使用") == 2; }));
    EXPECT_EQ(sandbox.last("use_exchangeCard.json")["cardId"], "301");
    EXPECT_EQ(sandbox.count(Info), walletLoads + 1);
    back();
    EXPECT_TRUE(shows("25.00元"));
}

TEST_F(Coupons, WithoutCardsOrAPageThereIsOnlyTheNotice)
{
    logIn();
    sandbox.answer("myExchangeCardList.json",
                   QJsonObject{{"code", "0"}, {"result", QJsonObject{{"cardList", QJsonArray()}}}});
    open(routes::HealthMoneyCards{});
    EXPECT_FALSE(showsNow("健康金10元兑换卡"));
    tap("获取兑换卡");
    EXPECT_TRUE(shows("暂无健康金兑换卡可以兑换"));
    shot("coupons-empty");
}

TEST_F(Coupons, ACardOfAnAbsurdValueShowsNoFigure)
{
    logIn();
    const QJsonArray cards{QJsonObject{{"cardId", 1},
                                       {"prize_name", "负值兑换卡"},
                                       {"exchange_money", "-11"},
                                       {"limit_money", "-31"},
                                       {"end_time", "2026-12-31"}},
                           QJsonObject{{"cardId", 2},
                                       {"prize_name", "正常兑换卡"},
                                       {"exchange_money", "10"},
                                       {"limit_money", "30"},
                                       {"end_time", "2026-12-31"}}};
    sandbox.answer("myExchangeCardList.json",
                   QJsonObject{{"code", "0"}, {"result", QJsonObject{{"cardList", cards}}}});
    open(routes::HealthMoneyCards{});
    EXPECT_TRUE(shows("正常兑换卡"));
    EXPECT_TRUE(showsNow("10元"));
    EXPECT_TRUE(showsNow("满30可用"));
    EXPECT_FALSE(showsNow("-11元"));
    EXPECT_FALSE(showsNow("满-31可用"));
    EXPECT_TRUE(showsNow("--"));
    shot("coupons-absurd");
}

TEST_F(Coupons, AUseHoldsThePageAndOneWhoseAnswerWasLostReadsTheCardsAgain)
{
    logIn();
    int fresh = 0;
    open(routes::HealthMoneyCards{.freshData = {&owner, [&fresh] { ++fresh; }}});
    const QString Use = "use_exchangeCard.json";

    // A status that the server chose used nothing.
    sandbox.fail(Use, 403);
    tap("健康金10元兑换卡");
    tap("使用");
    EXPECT_TRUE(shows("出了点小差错，一会再试试吧(403)!"));
    EXPECT_FALSE(showsNow("兑换未能确认"));
    EXPECT_EQ(fresh, 0);
    advance(5s);

    // The card was used, but the answer lost. Meanwhile the page stays.
    sandbox.restore();
    sandbox.stall(Use);
    sandbox.dropReply(Use);
    tap("健康金10元兑换卡");
    tap("使用");
    back();
    drag({5, 300}, {330, 300});
    settle();
    EXPECT_TRUE(opened<routes::HealthMoneyCards>());
    release(Use);
    EXPECT_TRUE(shows("兑换未能确认"));
    shot("coupons-unconfirmed");
    tap("确定");
    EXPECT_TRUE(waitUntil([this] { return texts().count("已使用") == 2; }));
    EXPECT_EQ(fresh, 1);
}

TEST_F(Coupons, ARefusedUseTellsNobody)
{
    logIn();
    int fresh = 0;
    sandbox.answer("use_exchangeCard.json", sandbox::refuse("兑换卡已失效"));
    open(routes::HealthMoneyCards{.freshData = {&owner, [&fresh] { ++fresh; }}});
    tap("健康金5元兑换卡");
    tap("使用");
    EXPECT_TRUE(shows("兑换卡已失效"));
    EXPECT_EQ(fresh, 0);
    EXPECT_EQ(texts().count("已使用"), 1);
}

} // namespace
