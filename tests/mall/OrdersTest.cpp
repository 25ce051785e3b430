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

} // namespace
