#include "api/PointsShopCalls.h"
#include "routes/MallRoutes.h"
#include "routes/WalletRoutes.h"
#include "support/app/DeliveryAddress.h"
#include "support/app/PageTest.h"

namespace {

using Orders = PageTest;

TEST_F(Orders, TheListShowsWhatMoneyPaysAfterThePointsDeduction)
{
    logIn();
    addDeliveryAddress();
    settle();
    QString addressId;
    UQPointsShopRequest::getMyAddressList(
        {&owner, [&](const QList<UQAddressModel>& addresses) { addressId = addresses.value(0).idText(); }},
        {});
    settle();
    // 29.90 yuan, of which 100 points pay 1 yuan.
    UQPointsShopRequest::commitOrder({.goodsId = "104", .addressId = addressId}, true, {}, {});
    settle();

    const auto paying = capture<routes::OnlinePay>();
    open(routes::MyOrders{});
    EXPECT_TRUE(shows("￥ 28.90"));
    EXPECT_FALSE(showsNow("￥ 29.90"));
    tap("付款");
    EXPECT_EQ(paying->totalCents, 2890);
}

TEST_F(Orders, TheSampleAccountsExchangeOfACouponIsAmongItsOrdersWithItsCode)
{
    logIn();
    open(routes::MyOrders{});
    tap("已付款");
    EXPECT_TRUE(shows("体检套餐九折券"));
    EXPECT_TRUE(showsNow("200积分"));
    EXPECT_TRUE(showsNow("订单已完成"));
    shot("orders-sample");
    tap("体检套餐九折券");
    EXPECT_TRUE(opened<routes::OrderDetail>());
    EXPECT_TRUE(shows("券码："));
    shot("order-sample-coupon");
}

TEST_F(Orders, PaidGoodsThatShipAwaitTheirDeliveryBeforeTheyAreDone)
{
    logIn();
    addDeliveryAddress();
    settle();
    open(routes::OrderConfirm{.goodsId = "109", .goodsNum = 1, .isNeedAddressInfo = true});
    tap("提交订单");
    ASSERT_TRUE(opened<routes::OnlinePay>());
    tap("确认支付");
    EXPECT_TRUE(shows("订单支付成功"));

    open(routes::MyOrders{});
    tap("已付款");
    EXPECT_TRUE(shows("医用退热贴(6贴)"));
    EXPECT_TRUE(showsNow("已付款，等待配送"));
    // Only the sample's earlier exchange is done.
    EXPECT_EQ(texts().count("订单已完成"), 1);
    shot("orders-awaiting-delivery");
    tap("医用退热贴(6贴)");
    EXPECT_TRUE(opened<routes::OrderDetail>());
    EXPECT_TRUE(shows("已付款，等待配送"));
    EXPECT_FALSE(showsNow("去支付"));
    shot("order-awaiting-delivery");
    back();
    back();

    // The goods leave the next day and arrive two days later.
    advance(std::chrono::hours(3 * 24));
    open(routes::MyOrders{});
    tap("已付款");
    EXPECT_TRUE(waitUntil([this] { return texts().count("订单已完成") == 2; }));
    EXPECT_FALSE(showsNow("已付款，等待配送"));
}

} // namespace
