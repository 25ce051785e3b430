#include "Common/session/ZVUser_Info.h"
#include "WebTest.h"
#include "api/PointsShopCalls.h"
#include "platform/clients/PaymentClient.h"
#include "routes/AccountRoutes.h"

namespace {

class Actions : public WebTest {
protected:
    void act(const QString& action, const QByteArray& params)
    {
        visit("/?action=" + action + "&params=" + params.toPercentEncoding());
    }
};

TEST_F(Actions, APaymentIsCancelledAndThenMade)
{
    logIn();
    openPath("/h5/payment.html");
    shot("page-payment");
    tap("支付宝支付");
    tap("模拟取消支付");
    EXPECT_TRUE(shows("你已取消支付"));
    advance(3s);
    tap("支付宝支付");
    tap("模拟支付失败");
    EXPECT_FALSE(showsNow("订单已支付"));

    tap("支付宝支付");
    tap("模拟支付成功");
    EXPECT_TRUE(shows("支付结果确认中"));
    EXPECT_TRUE(shows("订单已支付"));
    EXPECT_EQ(sandbox.last("consultation-paid")["total_fee"], "39.90");

    // Loaded again, the page shows the order as its operator has it.
    const QString orderId = sandbox.last("getYueYishengInfo.json")["id"];
    run("location.reload()");
    advance(1s);
    EXPECT_TRUE(shows("订单已支付"));
    EXPECT_EQ(sandbox.last("h5/payment.html")["id"], orderId);
}

TEST_F(Actions, ADeviceThatIsNotSimulatedNeverPays)
{
    Runtime::current().configuration.set("device/simulated", "false");
    sandbox.answer("getYueYishengInfo.json", sandbox::ok(QJsonObject{{"title", "咨询"}, {"price", 1}}));
    logIn();
    openPath("/h5/payment.html");
    tap("支付宝支付");
    advance(1s);
    EXPECT_FALSE(showsNow("支付结果确认中"));
    EXPECT_FALSE(showsNow("订单已支付"));
}

TEST_F(Actions, TheClientsWordIsNoPaymentTillTheServerHasTheNotice)
{
    sandbox.answerRaw("sandbox/consultation-paid", "fail", "text/html");
    logIn();
    openPath("/h5/payment.html");
    tap("支付宝支付");
    tap("模拟支付成功");
    EXPECT_TRUE(shows("支付结果确认中"));
    EXPECT_TRUE(shows("暂未收到支付结果"));
    EXPECT_FALSE(showsNow("订单已支付"));
    shot("page-payment-unconfirmed");

    run("location.reload()");
    advance(1s);
    EXPECT_TRUE(shows("支付宝支付"));
    EXPECT_FALSE(showsNow("订单已支付"));
}

TEST_F(Actions, APagesOrderIdCanChangeNeitherTheLookUpNorTheSignedOrder)
{
    sandbox.answer("getYueYishengInfo.json", sandbox::ok(QJsonObject{{"title", "咨询"}, {"price", 12.3}}));
    openHtml("正文");
    act("pay", R"({"order_id": "1"})");
    EXPECT_THAT(
        PaymentClient::simulatedOrders().value(0).toStdString(),
        testing::MatchesRegex(
            R"(partner="[0-9]{16}"&seller_id="[^"]+"&out_trade_no="1"&subject="咨询"&total_fee="12.30")"
            R"(&service="mobile.securitypay.pay"&payment_type="1"&_input_charset="utf-8"&it_b_pay="30m")"
            R"(&show_url="[^"]+"&sign="[A-Za-z0-9%]{172,}"&sign_type="RSA")"));
    tap("模拟取消支付");

    // A trade number with a quote of its own would add fields to the signed order: it is not signed.
    act("pay", R"({"order_id": "1\"&total_fee=\"0.01"})");
    EXPECT_EQ(sandbox.last("getYueYishengInfo.json").keys(), QStringList{"id"});
    EXPECT_EQ(PaymentClient::simulatedOrders().size(), 1);
}

TEST_F(Actions, AnOrderWithoutAPriceIsNotPaid)
{
    openHtml("正文");
    for (const QJsonValue& price : {QJsonValue("十二元"), QJsonValue(-1), QJsonValue()}) {
        sandbox.answer("getYueYishengInfo.json",
                       sandbox::ok(QJsonObject{{"title", "咨询"}, {"price", price}}));
        act("pay", R"({"order_id": "1"})");
        EXPECT_TRUE(shows("获取订单失败,支付失败"));
        advance(3s);
    }
    EXPECT_TRUE(PaymentClient::simulatedOrders().isEmpty());
}

TEST_F(Actions, NoPaymentStartsWithoutAnOrderOrAMerchant)
{
    openHtml("正文");
    act("pay", "{broken");
    act("refund", R"({"order_id": 1})");
    EXPECT_EQ(sandbox.count("getYueYishengInfo.json"), 0);
    act("pay", R"({"order_id": "unknown"})");
    EXPECT_TRUE(shows("获取订单失败,支付失败"));

    Runtime::current().configuration.set("keys/alipay_private_key", {});
    logIn();
    openPath("/h5/payment.html");
    tap("支付宝支付");
    EXPECT_TRUE(shows("缺少partner或者seller或者私钥。"));
    EXPECT_TRUE(PaymentClient::simulatedOrders().isEmpty());
}

TEST_F(Actions, ALoginLeadsToTheRedirectAndItsParametersCannotReplaceTheNumber)
{
    openHtml("正文");
    act("login", jsonBytes(QJsonObject{{"redirect_url", sandbox.address() + "/pages/member?title=Member"},
                                       {"cellnumber", "13900000000"}}));
    logInToNewAccount();
    EXPECT_EQ(ZVUser_Info::getUserInfo().my_cellnumber, "13800138000");
    EXPECT_TRUE(shows("Member"));
}

TEST_F(Actions, ALoginWithoutARedirectKeepsThePage)
{
    openHtml("正文");
    visit("/?action=login");
    logInToNewAccount();
    EXPECT_TRUE(shows("正文"));
    EXPECT_TRUE(canTap("分享"));
}

TEST_F(Actions, APageOnAnotherHostCanAskForNeitherAPaymentNorALogin)
{
    openPage({.url = sandbox.otherAddress() + "/pages/advertisement"});
    visit(sandbox.address() + "/?action=pay&params=%7B%22order_id%22%3A1%7D");
    visit(sandbox.address() + "/?action=login");
    EXPECT_EQ(sandbox.count("getYueYishengInfo.json"), 0);
    EXPECT_EQ(depth(), 1);
}

TEST_F(Actions, AStrangersFrameInsideAnOperatorsPageCanAskForNeitherAPaymentNorALogin)
{
    const QString pay = sandbox.address() + "/?action=pay&params=%7B%22order_id%22%3A1%7D";
    const QString login = sandbox.address() + "/?action=login";
    const auto page = [&](const char* name, const QString& html) {
        sandbox.answerRaw(name, html.toUtf8(), "text/html; charset=utf-8");
    };
    // One frame sends itself to the action address, the other sends the top page there at a tap.
    page("sends-itself.html", QString("<script>location = '%1'</script>").arg(pay));
    page("sends-the-top.html",
         QString("<a href='%1' target=_top style='display:block;height:100px'>登录</a>").arg(login));
    // A new window is the frame's as well.
    const QString newWindow = "<a href='%1' target=_blank style='display:block;height:50px'>%2</a>";
    page("opens-windows.html", newWindow.arg(pay, "支付") + newWindow.arg(login, "登录"));
    const QString frame =
        "<iframe src='%1/%2' style='display:block;width:375px;height:100px;border:0'></iframe>";
    openHtml("<body style='margin:0'>" + frame.arg(sandbox.otherAddress(), "sends-itself.html")
             + frame.arg(sandbox.otherAddress(), "sends-the-top.html")
             + frame.arg(sandbox.otherAddress(), "opens-windows.html") + newWindow.arg(pay, "会员支付")
             + "正文");
    advance(1s);
    for (const int y : {150, 225, 275}) {
        tap(187, int(Screen::NavBarHeight) + y);
        advance(1s);
    }
    EXPECT_EQ(sandbox.count("getYueYishengInfo.json"), 0);
    EXPECT_FALSE(routes::isOnTop<routes::PromptLogin>());
    EXPECT_TRUE(shows("正文"));

    // The page itself still may, in a new window too.
    tap("会员支付");
    EXPECT_TRUE(shows("获取订单失败,支付失败"));
    EXPECT_EQ(sandbox.count("getYueYishengInfo.json"), 1);
    visit("/?action=login");
    EXPECT_TRUE(waitUntil(routes::isOnTop<routes::PromptLogin>));
}

TEST_F(Actions, TheBanksPageReportsToItsOpener)
{
    using enum routes::BankPayment;
    QList<routes::BankPayment> outcomes;
    openHtml("正文", {.cmbPlayBlock = {&owner, [&](routes::BankPayment outcome) { outcomes << outcome; }}});
    call("flushOrderHandler", "{status: 0, message: '余额不足'}");
    EXPECT_TRUE(shows("余额不足"));
    call("cmbCallBackSKWY", "'00'");
    EXPECT_TRUE(shows("支付结果00"));
    call("flushOrderHandler", "{status: '1'}");
    visit("http://cmbnprm/");
    EXPECT_EQ(outcomes, QList({Paid, ReachedResultPage}));
    EXPECT_TRUE(shows("正文"));
}

TEST_F(Actions, OnlyTheBanksOwnPageReportsItsPayment)
{
    using enum routes::BankPayment;
    QList<routes::BankPayment> outcomes;
    const QString bankPage = sandbox.otherAddress() + "/bank/pay.html?order_id=X1&amount=5.00";
    openPage({.url = bankPage,
              .cmbPlayBlock = {&owner, [&](routes::BankPayment outcome) { outcomes << outcome; }}});
    visit(sandbox.address() + "/pages/elsewhere");
    call("flushOrderHandler", "{status: 1}");
    call("flushOrderHandler", "{status: 0, message: '余额不足'}");
    EXPECT_FALSE(showsNow("余额不足"));
    EXPECT_TRUE(outcomes.isEmpty());
    // Heard and answered, all the same.
    EXPECT_EQ(replies(), "[null,null]");

    visit(bankPage);
    call("flushOrderHandler", "{status: 1}");
    EXPECT_EQ(outcomes, QList({Paid}));
}

TEST_F(Actions, TheSampleBankTellsTheOperatorBeforeItReportsAndLeadsBackToTheShop)
{
    using enum routes::BankPayment;
    logIn();
    QString orderId;
    UQPointsShopRequest::commitOrder(
        {.goodsId = "106"}, false,
        {&owner, [&](const UQOrderResult& result, const UQVIPModel&) { orderId = result.orderId; }}, {});
    settle();
    QList<routes::BankPayment> outcomes;
    openPage({.url = sandbox.otherAddress() + "/bank/pay.html?order_id=" + orderId + "&amount=5.00",
              .cmbPlayBlock = {&owner, [&](routes::BankPayment outcome) { outcomes << outcome; }}});
    EXPECT_TRUE(shows("确认付款"));
    shot("bank-page");
    run("pay()");
    advance(1s);
    EXPECT_EQ(outcomes, QList({Paid}));
    EXPECT_EQ(sandbox.call("bank/notify", {{"order_id", orderId}})["errorMsg"], "订单已失效");

    run("document.querySelector('.back').click()");
    advance(1s);
    EXPECT_EQ(outcomes, QList({Paid, ReachedResultPage}));
}

} // namespace
