#include "Common/Notifications.h"
#include "Common/crypto/Rsa.h"
#include "Common/shell/Network.h"
#include "api/PointsShopCalls.h"
#include "platform/clients/PaymentClient.h"
#include "platform/device/Outside.h"
#include "routes/CardsRoutes.h"
#include "routes/MallRoutes.h"
#include "routes/WalletRoutes.h"
#include "routes/WebRoutes.h"
#include "sandbox/server/Backend.h"
#include "sandbox/web/Merchant.h"
#include "support/app/DeliveryAddress.h"
#include "support/app/PageTest.h"

namespace {

const QString Ways = "payWay.json";

QJsonObject way(int id, const QString& name, const QString& money, const QString& surplus,
                const QString& rest = {})
{
    return {{"id", id},           {"pay_name", name},        {"desc", name + "付款"},
            {"pay_money", money}, {"surplus_time", surplus}, {"rest_money", rest}};
}

class Payment : public PageTest {
protected:
    /// A money order for the speed-up card of 5.00 yuan.
    UQOrderResult order()
    {
        std::optional<UQOrderResult> made;
        UQPointsShopRequest::commitOrder(
            {.goodsId = "106"}, false,
            {&owner, [&made](const UQOrderResult& result, const UQVIPModel&) { made = result; }}, {});
        EXPECT_TRUE(waitUntil([&made] { return made.has_value(); }));
        return made.value_or(UQOrderResult{});
    }

    /// The trade numbers of the payment notices that the sandbox believed, or refused.
    QJsonArray notices(const QString& kind)
    {
        QJsonArray orders;
        sandbox.withState([&](sandbox::Backend& backend) {
            orders = backend.state("wallet/alipay-notices")[kind].toArray();
        });
        return orders;
    }

    void openPayment(const UQOrderResult& result)
    {
        open(routes::OnlinePay{.orderId = result.orderId,
                               .goodsId = "106",
                               .goodsName = result.goodsName,
                               .totalCents = result.totalCents().value_or(0)});
    }

    QStringList changed;
};

TEST_F(Payment, ByBalanceTheOrderIsPaidAndTheWalletShowsIt)
{
    logIn();
    Notifications::OrderStatusDidChanged.observe({&owner, [this](const QString& id) { changed << id; }});
    const UQOrderResult result = order();
    openPayment(result);
    EXPECT_TRUE(shows("支付剩余时间"));
    EXPECT_TRUE(shows("￥ 8.00"));
    EXPECT_TRUE(shows("余额:8.80"));
    shot("online-pay");

    tap("确认支付");
    EXPECT_TRUE(shows("订单支付成功"));
    EXPECT_TRUE(shows("付款金额：￥ 8.00"));
    EXPECT_TRUE(shows("订单号： " + result.orderId));
    EXPECT_TRUE(shows("支付方式：余额支付"));
    EXPECT_EQ(changed, QStringList{result.orderId});
    shot("pay-result");

    open(routes::Wallet{});
    EXPECT_TRUE(shows("0.80元"));
    EXPECT_TRUE(shows("商城订单支付"));
    EXPECT_TRUE(shows("-8.00"));

    // The card bought is the user's to use.
    open(routes::SpeedCards{});
    EXPECT_TRUE(shows("12小时加速卡"));
    EXPECT_TRUE(shows("加速时长：12小时"));
}

TEST_F(Payment, ALostAnswerOfTheBalanceIsAskedOfTheOrdersWhileAStatusIsAFailure)
{
    logIn();
    Notifications::OrderStatusDidChanged.observe({&owner, [this](const QString& id) { changed << id; }});
    const UQOrderResult result = order();
    openPayment(result);

    // The server answered with a status of its own, and took nothing.
    sandbox.fail("payByRest.json", 403);
    tap("确认支付");
    settle();
    EXPECT_TRUE(opened<routes::OnlinePay>());
    EXPECT_FALSE(showsNow("支付结果待确认"));

    // What came back cannot be read, and the server does not have the order as paid.
    sandbox.restore();
    sandbox.answerRaw("payByRest.json", R"({"code":"0",)");
    tap("确认支付");
    advance(5s);
    EXPECT_TRUE(shows("支付结果待确认"));
    EXPECT_TRUE(shows("如已付款，请稍后在“我的订单”中查看"));
    EXPECT_FALSE(showsNow("订单支付失败"));
    EXPECT_TRUE(changed.isEmpty());
    back();

    // The payment went through, but its answer was lost: the server's orders say it was paid. Meanwhile
    // the page stays.
    const UQOrderResult another = order();
    openPayment(another);
    sandbox.restore();
    sandbox.stall("payByRest.json");
    sandbox.dropReply("payByRest.json");
    tap("确认支付");
    back();
    EXPECT_TRUE(opened<routes::OnlinePay>());
    release();
    EXPECT_TRUE(shows("订单支付成功"));
    EXPECT_TRUE(shows("订单号： " + another.orderId));
    EXPECT_EQ(changed, QStringList{another.orderId});
}

TEST_F(Payment, TheConfirmationOfAPaymentHoldsThePageUntilItsResultComes)
{
    logIn();
    sandbox.answer(Ways, QJsonObject{{"code", "0"}, {"result", QJsonArray{way(1, "支付宝", "5.00", "600")}}});
    open(routes::Goods{.goodsId = "106"});
    open(routes::OrderConfirm{.goodsId = "106", .goodsNum = 1});
    tap("提交订单");
    ASSERT_TRUE(opened<routes::OnlinePay>());

    sandbox.stall("myOrderList.json");
    tap("确认支付");
    tap("模拟支付成功");
    back();
    drag({5, 300}, {330, 300});
    settle();
    EXPECT_TRUE(opened<routes::OnlinePay>());
    EXPECT_FALSE(showsNow("提交订单"));
    release("myOrderList.json");
    EXPECT_TRUE(shows("订单支付成功"));

    // Back from the result, the paid order is not there to be submitted again.
    back();
    EXPECT_TRUE(opened<routes::Goods>());
    EXPECT_FALSE(showsNow("提交订单"));
}

TEST_F(Payment, ThroughAlipayOnlyAnAcceptedPaymentCounts)
{
    logIn();
    Notifications::OrderStatusDidChanged.observe({&owner, [this](const QString& id) { changed << id; }});
    sandbox.answer(Ways, QJsonObject{{"code", "0"}, {"result", QJsonArray{way(1, "支付宝", "5.00", "600")}}});
    const UQOrderResult result = order();
    openPayment(result);
    tap("确认支付");
    tap("模拟取消支付");
    EXPECT_TRUE(shows("订单支付失败"));
    EXPECT_TRUE(changed.isEmpty());
    back();

    tap("确认支付");
    tap("模拟支付成功");
    EXPECT_TRUE(shows("订单支付成功"));
    EXPECT_TRUE(shows("支付方式：支付宝"));
    EXPECT_EQ(changed, QStringList{result.orderId});
    EXPECT_EQ(sandbox.last("alipay_notify_url.htm")["out_trade_no"], result.orderId);
    EXPECT_EQ(notices("verified"), QJsonArray{result.orderId});
    open(routes::MyOrders{});
    EXPECT_TRUE(shows("暂无数据!"));
}

TEST_F(Payment, TheSandboxBelievesOnlyAnOrderSignedWithTheMerchantsKey)
{
    const QString notify = sandbox.address() + "/V2.0/alipay/alipay_notify_url.htm";
    const auto orderText = [&](const QString& tradeNumber, const QString& partner) {
        return QString(R"(partner="%1"&seller_id="%2"&out_trade_no="%3"&total_fee="5.00"&notify_url="%4")")
            .arg(partner, sandbox::merchant::Seller, tradeNumber, notify);
    };
    const auto pay = [&](const QString& text, const QString& signedText) {
        const QByteArray signature =
            rsaSha1Signature(signedText.toUtf8(), sandbox::merchant::PrivateKey).value_or(QByteArray());
        bool done = false;
        PaymentClient::payOrder(text + R"(&sign=")" + signature.toBase64().toPercentEncoding()
                                    + R"("&sign_type="RSA")",
                                {&owner, [&done](const PaymentClient::Result&) { done = true; }});
        tap("模拟支付成功");
        EXPECT_TRUE(waitUntil([&done] { return done; }));
    };
    const QString signedOrder = orderText("T1", sandbox::merchant::Partner);
    pay(signedOrder, signedOrder);
    // Changed after signing, or signed for another merchant with this one's key.
    pay(orderText("T2", sandbox::merchant::Partner), orderText("T1", sandbox::merchant::Partner));
    pay(orderText("T3", "2088999999999999"), orderText("T3", "2088999999999999"));
    EXPECT_EQ(notices("verified"), QJsonArray{"T1"});
    EXPECT_EQ(notices("refused"), (QJsonArray{"T2", "T3"}));
}

TEST_F(Payment, TheNoticeOfASimulatedPaymentGoesToTheLocalMerchantAndNoFurther)
{
    sandbox.answer("elsewhere.json", sandbox::ok());
    sandbox.redirect("alipay_notify_url.htm", sandbox.otherAddress() + "/elsewhere.json");
    bool done = false;
    PaymentClient::payOrder(R"(out_trade_no="T9"&total_fee="5.00"&notify_url=")" + sandbox.address()
                                + R"(/V2.0/alipay/alipay_notify_url.htm")",
                            {&owner, [&done](const PaymentClient::Result&) { done = true; }});
    tap("模拟支付成功");
    EXPECT_TRUE(waitUntil([&done] { return done; }));
    EXPECT_EQ(sandbox.count("alipay_notify_url.htm"), 1);
    EXPECT_EQ(sandbox.count("elsewhere.json"), 0);
}

TEST_F(Payment, TheTotalFollowsThePreselectedWay)
{
    logIn();
    sandbox.answer(Ways, QJsonObject{{"code", "0"},
                                     {"result", QJsonArray{way(2, "银行卡", "10.00", "600"),
                                                           way(1, "支付宝", "9.50", "600")}}});
    openPayment(order());
    EXPECT_TRUE(shows("￥ 9.50"));
    tap("银行卡");
    EXPECT_TRUE(shows("￥ 10.00"));
}

TEST_F(Payment, TheDeadlineHoldsWhileThePageIsCoveredAndExpiresOnce)
{
    logIn();
    Notifications::OrderStatusDidChanged.observe({&owner, [this](const QString& id) { changed << id; }});
    sandbox.answer(Ways, QJsonObject{{"code", "0"}, {"result", QJsonArray{way(1, "支付宝", "5.00", "125")}}});
    openPayment(order());
    EXPECT_TRUE(shows("支付剩余时间：(2分5秒)"));
    advance(1s);
    EXPECT_TRUE(showsNow("支付剩余时间：(2分4秒)"));

    push(new Page);
    advance(60s);
    back();
    EXPECT_TRUE(showsNow("支付剩余时间：(1分4秒)"));
    advance(70s);
    EXPECT_TRUE(showsNow("支付剩余时间：(0分0秒)"));
    advance(5s);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_FALSE(canTap("确认支付"));
}

TEST_F(Payment, AnOrderWithoutTimeLeftExpiresAtOnce)
{
    logIn();
    Notifications::OrderStatusDidChanged.observe({&owner, [this](const QString& id) { changed << id; }});
    sandbox.answer(Ways, QJsonObject{{"code", "0"}, {"result", QJsonArray{way(1, "支付宝", "5.00", "-3")}}});
    openPayment(order());
    EXPECT_TRUE(shows("支付剩余时间：(0分0秒)"));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_FALSE(canTap("确认支付"));
}

TEST_F(Payment, ANonNumericAmountIsNotPaid)
{
    logIn();
    sandbox.answer(Ways, QJsonObject{{"code", "0"}, {"result", QJsonArray{way(1, "支付宝", "五元", "600")}}});
    openPayment(order());
    tap("确认支付");
    EXPECT_TRUE(shows("订单金额有误"));
    EXPECT_EQ(sandbox.count("isEnoughBuy.json"), 0);
}

TEST_F(Payment, OneCheckAtATimeAndTheCheckedWayPays)
{
    logIn();
    sandbox.answer(Ways, QJsonObject{{"code", "0"},
                                     {"result", QJsonArray{way(2, "银行卡", "5.00", "600"),
                                                           way(1, "支付宝", "5.00", "600")}}});
    const UQOrderResult result = order();
    openPayment(result);
    tap("银行卡");
    std::optional<routes::Web> bank;
    routes::add<routes::Web>([&bank](const routes::Web& route) {
        bank = route;
        return new Page;
    });
    sandbox.stallNext("isEnoughBuy.json");
    tap("确认支付");
    tap("确认支付");
    tap("支付宝");
    EXPECT_EQ(sandbox.count("isEnoughBuy.json"), 1);
    EXPECT_EQ(sandbox.last("isEnoughBuy.json")["pay_way"], "2");
    EXPECT_EQ(sandbox.last("isEnoughBuy.json")["pay_money"], "5.00");
    release("isEnoughBuy.json");
    settle();
    ASSERT_TRUE(bank);
    EXPECT_TRUE(bank->url.startsWith(sandbox.otherAddress() + "/bank/pay.html"));

    const int asked = sandbox.count(Ways);
    bank->cmbPlayBlock(routes::BankPayment::ReachedResultPage);
    settle();
    EXPECT_EQ(sandbox.count(Ways), asked + 1);
    EXPECT_TRUE(opened<routes::OnlinePay>());

    tap("银行卡");
    tap("确认支付");
    settle();
    EXPECT_EQ(depth(), 2);
    // The bank tells the operator, as its page does before it reports.
    sandbox.call("bank/notify", {{"order_id", result.orderId}});
    Notifications::OrderStatusDidChanged.observe({&owner, [this](const QString& id) { changed << id; }});
    bank->cmbPlayBlock(routes::BankPayment::Paid);
    bank->cmbPlayBlock(routes::BankPayment::Paid);
    settle();
    EXPECT_TRUE(shows("订单支付成功"));
    EXPECT_TRUE(shows("支付方式：银行卡"));
    EXPECT_EQ(changed, QStringList{result.orderId});
    back();
    EXPECT_EQ(depth(), 1);
}

TEST_F(Payment, AWordOfSuccessThatTheServerDoesNotBearOutIsNoSuccess)
{
    logIn();
    Notifications::OrderStatusDidChanged.observe({&owner, [this](const QString& id) { changed << id; }});
    sandbox.answer(Ways, QJsonObject{{"code", "0"},
                                     {"result", QJsonArray{way(1, "支付宝", "5.00", "600"),
                                                           way(2, "银行卡", "5.00", "600")}}});
    const UQOrderResult result = order();
    openPayment(result);
    const auto expectUnconfirmed = [&] {
        advance(5s);
        EXPECT_TRUE(shows("支付结果待确认"));
        EXPECT_TRUE(shows("订单号： " + result.orderId));
        EXPECT_FALSE(showsNow("订单支付成功"));
        EXPECT_TRUE(changed.isEmpty());
        shot("pay-unconfirmed");
    };

    // The client says paid, but the operator refuses the service's notice, or never answers it.
    for (const sandbox::Reply& notice : {sandbox::html("fail"), sandbox::json(QJsonObject(), 500)}) {
        sandbox.answer("alipay_notify_url.htm", notice);
        tap("确认支付");
        tap("模拟支付成功");
        expectUnconfirmed();
        back();
        ASSERT_TRUE(opened<routes::OnlinePay>());
    }

    // The bank's page says paid, but the bank never told the operator.
    std::optional<routes::Web> bank;
    routes::add<routes::Web>([&bank](const routes::Web& route) {
        bank = route;
        return new Page;
    });
    tap("银行卡");
    tap("确认支付");
    ASSERT_TRUE(bank);
    bank->cmbPlayBlock(routes::BankPayment::Paid);
    expectUnconfirmed();

    tap("查看订单");
    ASSERT_TRUE(opened<routes::MyOrders>());
    EXPECT_TRUE(shows("12小时加速卡"));
}

TEST_F(Payment, ASpeedUpCardPaidAtTheBankLeadsToTheCards)
{
    logIn();
    sandbox.answer(Ways, QJsonObject{{"code", "0"}, {"result", QJsonArray{way(2, "银行卡", "5.00", "600")}}});
    const UQOrderResult result = order();
    open(routes::OnlinePay{.orderId = result.orderId,
                           .goodsId = "106",
                           .goodsName = result.goodsName,
                           .totalCents = 500,
                           .pointResult = {.proType = 1}});
    std::optional<routes::Web> bank;
    routes::add<routes::Web>([&bank](const routes::Web& route) {
        bank = route;
        return new Page;
    });
    tap("确认支付");
    ASSERT_TRUE(bank);
    sandbox.call("bank/notify", {{"order_id", result.orderId}});
    bank->cmbPlayBlock(routes::BankPayment::Paid);
    EXPECT_TRUE(shows("订单支付成功"));
    tap("我的加速卡");
    EXPECT_TRUE(opened<routes::SpeedCards>());
}

TEST_F(Payment, TheHeaderShowsWhatTheChosenWayCharges)
{
    logIn();
    // Each way names its own amount; the balance covers its own, though not the bank's.
    sandbox.answer(Ways, QJsonObject{{"code", "0"},
                                     {"result", QJsonArray{way(2, "银行卡", "12.00", "600"),
                                                           way(3, "余额支付", "6.00", "600", "8.80")}}});
    openPayment(order());
    EXPECT_TRUE(shows("￥ 6.00"));
    tap("银行卡");
    EXPECT_TRUE(shows("￥ 12.00"));
    tap("余额支付");
    EXPECT_TRUE(shows("￥ 6.00"));

    // A balance that covers no amount is never chosen, and the header keeps the chosen way's.
    sandbox.answer(Ways, QJsonObject{{"code", "0"},
                                     {"result", QJsonArray{way(2, "银行卡", "12.00", "600"),
                                                           way(3, "余额支付", "13.00", "600", "8.80")}}});
    openPayment(order());
    EXPECT_TRUE(shows("￥ 12.00"));
    tap("余额支付");
    EXPECT_TRUE(showsNow("￥ 12.00"));
    tap("确认支付");
    EXPECT_EQ(sandbox.last("isEnoughBuy.json")["pay_way"], "2");
    EXPECT_EQ(sandbox.last("isEnoughBuy.json")["pay_money"], "12.00");
    EXPECT_EQ(sandbox.count("payByRest.json"), 0);
}

TEST_F(Payment, TheSampleWalletPaysForDeliveredGoodsAndOffersEveryWay)
{
    logIn();
    addDeliveryAddress();
    settle();
    open(routes::OrderConfirm{.goodsId = "109", .goodsNum = 1, .isNeedAddressInfo = true});
    tap("提交订单");
    ASSERT_TRUE(opened<routes::OnlinePay>());
    EXPECT_TRUE(shows("银行卡支付"));
    EXPECT_TRUE(shows("支付宝"));
    EXPECT_TRUE(shows("余额:8.80"));
    EXPECT_TRUE(shows("￥ 6.80"));
    tap("确认支付");
    EXPECT_TRUE(shows("订单支付成功"));
    EXPECT_TRUE(shows("支付方式：余额支付"));
}

TEST_F(Payment, GoodsPaidThroughAlipayArePaidWhileTheyAwaitTheirDelivery)
{
    logIn();
    addDeliveryAddress();
    settle();
    open(routes::OrderConfirm{.goodsId = "104", .goodsNum = 1, .isNeedAddressInfo = true});
    tap("提交订单");
    ASSERT_TRUE(opened<routes::OnlinePay>());
    tap("支付宝");
    tap("确认支付");
    tap("模拟支付成功");
    EXPECT_TRUE(shows("订单支付成功"));
    EXPECT_TRUE(shows("支付方式：支付宝"));
    EXPECT_FALSE(showsNow("支付结果待确认"));
}

TEST_F(Payment, TheResultPageShowsAFailureAndGoesBackAboveTheRoot)
{
    open(routes::PayResult{});
    EXPECT_TRUE(shows("订单支付失败"));
    EXPECT_FALSE(showsNow("订单号"));
    open(routes::PayResult{.payment = routes::Paid{.payName = "支付宝", .amount = "3.00"}});
    EXPECT_TRUE(shows("订单号： 无订单号"));
    open(routes::PayResult{.pointResult = UQOrderResultForPoints{.score = "40", .proType = 9},
                           .isPayWithPoints = true});
    EXPECT_TRUE(shows("消费积分：40"));
    back();
    EXPECT_EQ(depth(), 1);
}

TEST_F(Payment, TheResultPageOfAnExchangedCardCopiesItsNumberAndPassword)
{
    const auto exchanged = UQOrderResultForPoints::from(
        QJsonObject{{"pro_type", 5},
                    {"score", "80"},
                    {"time", "2027-01-31"},
                    {"list", QJsonArray{QJsonObject{{"card_num", "8801"}, {"password", "p-42"}},
                                        QJsonObject{{"card_num", "8802"}, {"password", "p-43"}}}}});
    open(routes::PayResult{.pointResult = exchanged, .isPayWithPoints = true});
    EXPECT_TRUE(shows("卡号：8801"));
    EXPECT_TRUE(shows("密码：p-42"));
    EXPECT_TRUE(shows("有效期至：2027-01-31"));
    tap("复制密码");
    EXPECT_EQ(Device::clipboardText(), "p-42");
    tap("复制券码");
    EXPECT_EQ(Device::clipboardText(), "8801");
}

TEST_F(Payment, TheResultPageLeadsToCardsOnlyAfterASpeedUpCard)
{
    const auto result = [](int proType) {
        return routes::PayResult{.pointResult = UQOrderResultForPoints{.proType = proType},
                                 .isPayWithPoints = true};
    };
    for (const int proType : {2, 3, 4, 5}) {
        open(result(proType));
        EXPECT_FALSE(showsNow("我的加速卡")) << proType;
        tap("查看订单");
        EXPECT_TRUE(opened<routes::MyOrders>()) << proType;
    }
    open(routes::PayResult{.payment = routes::Paid{.payName = "支付宝", .amount = "3.00"}});
    EXPECT_FALSE(showsNow("我的加速卡"));
    open(result(1));
    tap("我的加速卡");
    EXPECT_TRUE(opened<routes::SpeedCards>());
}

} // namespace

namespace {

using CardPayment = PageTest;

const QJsonObject ThreeCards{
    {"order_id", "C7001"},       {"order_money", "30.00"}, {"quantity", "3"},
    {"order_status", "0"},       {"is_used", "0"},         {"score_goods_name", "月度会员卡"},
    {"score_goods_desc", "会员"}};

TEST_F(CardPayment, APaidOrderOpensItsResultAndTellsTheCardLists)
{
    logIn();
    sandbox.call("sandbox/cards", {{"order_id", "C7001"}, {"order_status", "0"}, {"money", "30.00"}});
    int told = 0;
    Notifications::CardOrderStatusChange.observe({&owner, [&told] { ++told; }});
    open(routes::CardOrderPay{.orderInfo = ZVOrderInfo::from(ThreeCards)});
    EXPECT_TRUE(shows("10.00元"));
    EXPECT_TRUE(shows("30.00元"));
    shot("card-pay");

    tap("确认支付");
    tap("模拟取消支付");
    EXPECT_TRUE(shows("你已取消支付"));
    EXPECT_EQ(told, 0);

    tap("确认支付");
    tap("模拟支付成功");
    EXPECT_TRUE(shows("购买成功！"));
    EXPECT_FALSE(showsNow("你已取消支付"));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(sandbox.last("alipay_notify_url.htm")["out_trade_no"], "C7001");
    EXPECT_EQ(sandbox.last("alipay_notify_url.htm")["total_fee"], "30.00");
    shot("card-pay-success");
    tap("查看我的卡券");
    advance(2s);
    EXPECT_TRUE(opened<routes::MembershipCards>());
}

TEST_F(CardPayment, WithoutTheServersWordThePurchaseIsNotConfirmed)
{
    logIn();
    sandbox.call("sandbox/cards", {{"order_id", "C7001"}, {"order_status", "0"}, {"money", "30.00"}});
    int told = 0;
    Notifications::CardOrderStatusChange.observe({&owner, [&told] { ++told; }});
    sandbox.answer("alipay_notify_url.htm", sandbox::html("fail"));
    open(routes::CardOrderPay{.orderInfo = ZVOrderInfo::from(ThreeCards)});
    tap("确认支付");
    tap("模拟支付成功");
    advance(5s);
    EXPECT_TRUE(shows("支付结果待确认"));
    EXPECT_FALSE(showsNow("购买成功！"));
    EXPECT_EQ(told, 0);
    shot("card-pay-unconfirmed");
    tap("查看我的订单");
    advance(2s);
    EXPECT_TRUE(opened<routes::MembershipCards>());
}

TEST_F(CardPayment, TheConfirmationHoldsThePageUntilItsResultComes)
{
    logIn();
    sandbox.call("sandbox/cards", {{"order_id", "C7001"}, {"order_status", "0"}, {"money", "30.00"}});
    open(routes::CardOrderPay{.orderInfo = ZVOrderInfo::from(ThreeCards)});
    sandbox.stall("user/get_my_goods");
    tap("确认支付");
    tap("模拟支付成功");
    back();
    settle();
    EXPECT_TRUE(opened<routes::CardOrderPay>());
    release("user/get_my_goods");
    EXPECT_TRUE(shows("购买成功！"));
}

TEST_F(CardPayment, AnAmountThatIsNoNumberIsNeverSigned)
{
    logIn();
    for (const QJsonValue& money :
         {QJsonValue("三十元"), QJsonValue(-30), QJsonValue("30.005"), QJsonValue()}) {
        QJsonObject order = ThreeCards;
        order["order_money"] = money;
        open(routes::CardOrderPay{.orderInfo = ZVOrderInfo::from(order)});
        tap("确认支付");
        EXPECT_TRUE(shows("订单金额有误"));
        EXPECT_FALSE(showsNow("模拟支付成功"));
    }
    EXPECT_TRUE(PaymentClient::simulatedOrders().isEmpty());
}

TEST_F(CardPayment, AUsedOrderIsPaidOnlyOnTheHospitalWifi)
{
    logIn();
    sandbox.call("sandbox/cards", {{"order_id", "C7001"}, {"order_status", "0"}});
    QJsonObject used = ThreeCards;
    used["is_used"] = "1";
    open(routes::CardOrderPay{.orderInfo = ZVOrderInfo::from(used)});
    shell::network().setStatus(NetworkState::Cellular4G);
    tap("确认支付");
    EXPECT_TRUE(shows("您现在未处于Quorinwifi状态 无法进行加速"));
    EXPECT_FALSE(showsNow("模拟支付成功"));
}

} // namespace
