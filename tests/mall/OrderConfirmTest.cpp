#include "Common/json/Readers.h"
#include "mall/order/OrderConfirmRows.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/device/Network.h"
#include "routes/MallRoutes.h"
#include "routes/WalletRoutes.h"
#include "support/app/PageTest.h"

namespace {

class OrderConfirm : public PageTest {
protected:
    /// Orders one 12小时加速卡 (8 yuan, of which 200 points pay 2) with the deduction or without.
    void submit(bool deduction)
    {
        open(routes::OrderConfirm{.goodsId = "106", .goodsNum = 1});
        if (deduction)
            tap("可用200积分抵扣2元");
        tap("提交订单");
        if (deduction && showsNow("确定200积分兑换"))
            tap("确定");
    }

    bool showsExactly(const QString& text) { return texts().contains(text); }
};

TEST_F(OrderConfirm, SumsAreWrittenAsTheServerWritesItsPrices)
{
    logIn();
    open(routes::OrderConfirm{.goodsId = "104", .goodsNum = 2});
    EXPECT_TRUE(shows("￥ 29.9"));
    EXPECT_TRUE(showsExactly("￥ 59.8"));
    EXPECT_TRUE(showsExactly("总计 ￥ 59.8"));
    tap("可用100积分抵扣1元");
    EXPECT_TRUE(showsExactly("总计 ￥ 58.8"));
    shot("order-confirm-deduction");
    open(routes::OrderConfirm{.goodsId = "106", .goodsNum = 1});
    tap("可用200积分抵扣2元");
    EXPECT_TRUE(showsExactly("总计 ￥ 6"));
}

TEST_F(OrderConfirm, ARowsTitleEndsWhereItsValueBegins)
{
    open(routes::Shop{});
    UQOrderComfirmContentCell row({0, 0, Screen::Width, 50});
    EXPECT_EQ(row.titleLabel->right(), row.valueLabel->left());
    UQOrderComfirmPointsCell points({0, 0, Screen::Width, 50});
    EXPECT_EQ(points.titleLabel->right(), points.contenLabel->left());
    EXPECT_LE(points.contenLabel->right(), points.icon->left());
}

TEST_F(OrderConfirm, OnlyATotalOfNothingIsPaidByPoints)
{
    logIn();
    const auto replyWithTotal = [this](const QJsonValue& total) {
        QJsonObject result{{"goods_name", "12小时加速卡"}, {"order_id", "M900"}, {"orderDTO", QJsonObject()}};
        if (!total.isUndefined())
            result["total_price"] = total;
        sandbox.answer("submitOrder.json", sandbox::ok(result));
    };
    for (const QJsonValue& unreadable : {QJsonValue(QJsonValue::Undefined), QJsonValue(QJsonValue::Null),
                                         QJsonValue("¥199.00"), QJsonValue("-3")}) {
        replyWithTotal(unreadable);
        submit(true);
        EXPECT_TRUE(shows("订单金额有误")) << textOf(unreadable).toStdString();
        EXPECT_FALSE(showsNow("兑购成功"));
        EXPECT_FALSE(showsNow("消费积分"));
    }
    tap("查看订单");
    EXPECT_TRUE(opened<routes::MyOrders>());

    replyWithTotal("0.00");
    submit(true);
    EXPECT_TRUE(shows("兑购成功"));
    EXPECT_TRUE(shows("消费积分：200"));
    replyWithTotal("3.00");
    submit(false);
    EXPECT_TRUE(opened<routes::OnlinePay>());
}

TEST_F(OrderConfirm, GoodsWhosePriceIsNoAmountAreNotOrdered)
{
    logIn();
    for (const QJsonValue& money : {QJsonValue("¥25"), QJsonValue(-25)}) {
        sandbox.answer(
            "confirmOrder.json",
            sandbox::ok(QJsonObject{{"name", "12小时加速卡"}, {"goods_money", money}, {"category", 1}}));
        open(routes::OrderConfirm{.goodsId = "106", .goodsNum = 1});
        tap("提交订单");
        EXPECT_TRUE(shows("商品价格有误，暂不能购买"));
    }
    EXPECT_EQ(sandbox.count("submitOrder.json"), 0);
}

TEST_F(OrderConfirm, OnlyTheServersOwnAnswerSettlesAnOrderOrAnExchange)
{
    logIn();
    const Device::Network network = Device::network();
    struct Case {
        const char* name;
        std::function<void(const QString& path)> fault;
        QString order;    ///< what a money order then shows
        QString exchange; ///< and what an exchange of points shows
        bool timesOut = false;
    };
    const Case cases[] = {
        {"closed", [&](const QString& path) { sandbox.dropReply(path); }, "订单未能确认", "兑换未能确认"},
        {"time-out", [&](const QString& path) { sandbox.stall(path); }, "订单未能确认", "兑换未能确认", true},
        {"unreadable", [&](const QString& path) { sandbox.answerRaw(path, R"({"code":"0","res)"); },
         "订单未能确认", "兑换未能确认"},
        {"failing server",
         [&](const QString& path) { sandbox.answerAfterWork(path, sandbox::json({}, 500)); }, "订单未能确认",
         "兑换未能确认"},
        {"redirected", [&](const QString& path) { redirectAfterWork(path); }, "订单未能确认", "兑换未能确认"},
        {"status", [&](const QString& path) { sandbox.fail(path, 404); }, "订单支付失败", "兑购失败"},
        {"refusal", [&](const QString& path) { sandbox.answer(path, sandbox::refuse("库存不足", "20021")); },
         "库存不足", "库存不足"},
        {"no network", [](const QString&) { Device::simulateNetwork(Device::NetworkKind::None); },
         "当前网络错误，去设置下网络吧~", "当前网络错误，去设置下网络吧~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(routes::OrderConfirm{.goodsId = "106", .goodsNum = 1});
        c.fault("submitOrder.json");
        tap("提交订单");
        if (c.timesOut)
            advance(20s);
        EXPECT_TRUE(shows(c.order));
        if (c.order == "订单未能确认") {
            EXPECT_TRUE(shows("请在“我的订单”中查看订单状态"));
            EXPECT_FALSE(showsNow("订单支付失败"));
            shot("order-unconfirmed");
            tap("查看订单");
            EXPECT_TRUE(opened<routes::MyOrders>());
        }
        // Only what the server refused, or what was never sent, may be ordered again from here.
        EXPECT_EQ(bool(opened<routes::OrderConfirm>()), c.order == c.exchange);
        Device::simulateNetwork(network.kind, network.wifiName);

        open(routes::OrderConfirm{.goodsId = "105", .goodsNum = 1, .isPayWithPoints = true});
        c.fault("convert_success.json");
        tap("提交订单");
        tap("确定");
        if (c.timesOut)
            advance(20s);
        EXPECT_TRUE(shows(c.exchange));
        if (c.exchange == "兑换未能确认")
            EXPECT_FALSE(showsNow("兑购失败"));
        Device::simulateNetwork(network.kind, network.wifiName);
        release();
        sandbox.restore();
    }
}

TEST_F(OrderConfirm, TheSubmissionHoldsThePageUntilItsOutcomeComes)
{
    logIn();
    const routes::OrderConfirm money{.goodsId = "106", .goodsNum = 1};
    const routes::OrderConfirm points{.goodsId = "105", .goodsNum = 1, .isPayWithPoints = true};
    struct Case {
        const char* name;
        routes::OrderConfirm route;
        QString path;
        std::function<void(const QString& path)> fault;
        QString outcome;
    };
    const auto none = [](const QString&) {};
    const auto lost = [&](const QString& path) { sandbox.dropReply(path); };
    const auto refused = [&](const QString& path) {
        sandbox.answer(path, sandbox::refuse("库存不足", "20021"));
    };
    const Case cases[] = {
        {"order", money, "submitOrder.json", none, "支付剩余时间"},
        {"lost order", money, "submitOrder.json", lost, "订单未能确认"},
        {"exchange", points, "convert_success.json", none, "兑购成功"},
        {"lost exchange", points, "convert_success.json", lost, "兑换未能确认"},
        {"refused order", money, "submitOrder.json", refused, "库存不足"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.route);
        c.fault(c.path);
        sandbox.stall(c.path);
        tap("提交订单");
        if (c.route.isPayWithPoints)
            tap("确定");
        back();
        drag({5, 300}, {330, 300});
        settle();
        EXPECT_TRUE(opened<routes::OrderConfirm>());
        release(c.path);
        EXPECT_TRUE(shows(c.outcome));
        sandbox.restore();
    }
    // The last, a refusal, made nothing, and the page may be left again.
    back();
    EXPECT_FALSE(opened<routes::OrderConfirm>());
}

TEST_F(OrderConfirm, AnExchangeThatDoesNotSayWhatItCostIsUnconfirmed)
{
    logIn();
    for (const QJsonValue& result :
         {QJsonValue("ok"), QJsonValue(QJsonValue::Null), QJsonValue(QJsonObject()), QJsonValue(QJsonArray()),
          QJsonValue(QJsonObject{{"score", "多"}})}) {
        SCOPED_TRACE(jsonBytes(result).toStdString());
        sandbox.answer("convert_success.json", QJsonObject{{"code", "0"}, {"result", result}});
        open(routes::OrderConfirm{.goodsId = "105", .goodsNum = 1, .isPayWithPoints = true});
        tap("提交订单");
        tap("确定");
        EXPECT_TRUE(shows("兑换未能确认"));
        EXPECT_FALSE(showsNow("兑购成功"));
        EXPECT_FALSE(showsNow("消费积分"));
    }
    tap("查看订单");
    EXPECT_TRUE(opened<routes::MyOrders>());
}

} // namespace
