#include "api/PointsShopCalls.h"
#include "mall/goods/UQGoodsDetailController.h"
#include "mall/order/UQOrderComfirmController.h"
#include "platform/device/Outside.h"
#include "routes/MallRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/WalletRoutes.h"
#include "routes/WebRoutes.h"
#include "support/app/DeliveryAddress.h"
#include "support/app/PageTest.h"

namespace {

using Shop = PageTest;

TEST_F(Shop, PointsGoodsWithACouponCodeForTwoSpendTheirPriceTwiceAndShowTheirCode)
{
    logIn();
    open(routes::Shop{});
    EXPECT_TRUE(shows("500 积分"));
    EXPECT_TRUE(shows("体检套餐九折券"));
    shot("shop");
    tap("卡券");
    ASSERT_TRUE(opened<routes::ShopCategory>());
    shot("shop-category");
    tap("体检套餐九折券");
    ASSERT_TRUE(opened<routes::Goods>());
    EXPECT_TRUE(shows("剩余：56"));
    tap("＋");
    tap("我要兑购");
    ASSERT_TRUE(opened<routes::OrderConfirm>());
    EXPECT_TRUE(shows("x 2"));
    EXPECT_TRUE(shows("总计 400积分"));
    shot("order-confirm-points");
    tap("提交订单");
    EXPECT_TRUE(shows("确定400积分兑换"));
    tap("确定");
    ASSERT_TRUE(routes::isOnTop<routes::PayResult>());
    EXPECT_EQ(sandbox.last("convert_success.json")["quantity"], "2");

    open(routes::MyOrders{});
    tap("已付款");
    EXPECT_TRUE(shows("400积分"));
    EXPECT_TRUE(shows("订单已完成"));
    tap("体检套餐九折券");
    ASSERT_TRUE(opened<routes::OrderDetail>());
    EXPECT_TRUE(shows("券码："));
    tap("复制");
    EXPECT_TRUE(Device::clipboardText().startsWith("QH"));
    shot("order-detail-coupon");
    // A detail that fails to come offers to try again.
    back();
    sandbox.answer("orderInfo.json", sandbox::refuse("繁忙"));
    tap("体检套餐九折券");
    EXPECT_TRUE(shows("刷新重试"));
    sandbox.restore();
    tap("刷新重试");
    EXPECT_TRUE(shows("券码："));

    open(routes::Shop{});
    EXPECT_TRUE(shows("100 积分"));
}

TEST_F(Shop, ACardForPointsIsOneThatCanBeUsedAndShowsItsNumberAndPassword)
{
    logIn();
    open(routes::Shop{});
    tap("卡券");
    ASSERT_TRUE(opened<routes::ShopCategory>());
    EXPECT_TRUE(shows("话费充值卡10元"));
    // The video channel is not open, so nothing in the mall is for it.
    for (const QString& text : texts())
        EXPECT_FALSE(text.contains("视频")) << text.toStdString();
    tap("话费充值卡10元");
    ASSERT_TRUE(opened<routes::Goods>());
    EXPECT_TRUE(shows("兑换后凭卡号和密码为手机充值话费"));
    tap("我要兑购");
    tap("提交订单");
    tap("确定");
    ASSERT_TRUE(routes::isOnTop<routes::PayResult>());
    EXPECT_TRUE(shows("卡号：6201"));
    EXPECT_TRUE(showsNow("密码：73"));
}

TEST_F(Shop, TheCountdownOfATimeLimitEndsWhenTheGoodsLeavesTheStack)
{
    EXPECT_EQ(UQGoodsDetailController::getDownCountString(86400 + 3600 + 61), "01天01时01分01秒");
    EXPECT_EQ(UQGoodsDetailController::getDownCountString(100 * 86400), "100天00时00分00秒");
    open(routes::Goods{.goodsId = "102"});
    const QString start = UQGoodsDetailController::getDownCountString(266461);
    EXPECT_TRUE(shows("剩余：" + start));
    shot("goods-detail");
    advance(2s);
    EXPECT_TRUE(shows("剩余：" + UQGoodsDetailController::getDownCountString(266459)));
    back();
    settle();
    EXPECT_FALSE(Clock::nextDue() && *Clock::nextDue() <= 1s);
}

TEST_F(Shop, OnlyATapOnALinkOfAnExplanationFollowsIt)
{
    // The sample goods name a telephone number; an address too, here.
    QJsonObject goods =
        sandbox.call("V2.0/scoreStore/findGoodsById.json", {{"id", "103"}})["result"].toObject();
    const QString manual = sandbox.address() + "/pages/manual?title=使用说明";
    goods["commodity_explanation"] =
        goods["commodity_explanation"].toString() + "使用说明见" + manual + " 。";
    sandbox.answer("findGoodsById.json", sandbox::ok(goods));
    open(routes::Goods{.goodsId = "103"});
    EXPECT_TRUE(shows("400-826-1120"));
    const QRect explanation = rectOf("上臂式测量");
    shot("goods-detail-links");

    // The plain words around the links do nothing.
    tap(explanation.left() + 10, explanation.top() + 8);
    tap(explanation.right() - 10, explanation.bottom() - 6);
    settle();
    EXPECT_FALSE(showsNow("确定拨打电话"));
    EXPECT_FALSE(showsNow("取消"));
    EXPECT_TRUE(opened<routes::Goods>());

    tap("400-826-1120");
    EXPECT_TRUE(shows("确定拨打电话"));
    tap("取消");
    EXPECT_FALSE(showsNow("确定拨打电话"));

    tap(manual);
    EXPECT_TRUE(opened<routes::Web>());
}

TEST_F(Shop, OffSaleAndSoldOutGoodsOfferNoBuying)
{
    open(routes::Goods{.goodsId = "108"});
    EXPECT_FALSE(canTap("我要兑购"));
    open(routes::Goods{.goodsId = "107"});
    EXPECT_TRUE(shows("剩余：0"));
    EXPECT_FALSE(canTap("我要兑购"));
    shot("goods-sold-out");
}

TEST_F(Shop, MoneyGoodsNeedAnAddressAndTheirDeductionIsTakenOnceFromTheWholePrice)
{
    logIn();
    open(routes::Goods{.goodsId = "104"});
    tap("我要兑购");
    ASSERT_TRUE(opened<routes::OrderConfirm>());
    tap("提交订单");
    EXPECT_TRUE(shows("请填写地址信息"));

    tap("请选择收货地址");
    ASSERT_TRUE(opened<routes::ChooseAddress>());
    tap("新增收货地址");
    ASSERT_TRUE(opened<routes::EditAddress>());
    type("请输入收货人姓名", "王小明");
    type("请输入手机号码", "13912345678");
    tap("所在地区");
    EXPECT_TRUE(shows("北京市"));
    shot("region-picker");
    tap("确定");
    type("请输入街道、楼牌号等", "长安街1号");
    shot("address-edit");
    tap("确定");
    ASSERT_TRUE(opened<routes::ChooseAddress>());
    EXPECT_TRUE(shows("王小明 13912345678"));
    tap("王小明 13912345678");
    ASSERT_TRUE(opened<routes::OrderConfirm>());
    EXPECT_TRUE(shows("北京市北京市东城区长安街1号"));

    tap("可用100积分抵扣1元");
    EXPECT_TRUE(shows("总计 ￥ 28.9"));
    shot("order-confirm-money");
    tap("提交订单");
    ASSERT_TRUE(routes::isOnTop<routes::OnlinePay>());
    const auto sent = sandbox.last("submitOrder.json");
    EXPECT_EQ(sent["is_deduction"], "1");
    EXPECT_FALSE(sent["address_id"].isEmpty());

    open(routes::MyOrders{});
    tap("医用外科口罩(50只)");
    EXPECT_TRUE(shows("100积分抵扣1.00元"));
    EXPECT_TRUE(shows("收货人：王小明 13912345678"));
    EXPECT_TRUE(shows("￥28.90"));
    shot("order-detail-unpaid");
}

TEST_F(Shop, SumsAreInCentsAndNeverBelowNothing)
{
    const UQOrderComfirmModel info{.goodsMoneyCents = 2500, .goodsScore = 300, .deductibleMoneyCents = 3000};
    const auto sums = UQOrderComfirmController::sums(info, 2, true);
    EXPECT_EQ(sums.points, 600);
    EXPECT_EQ(sums.priceCents, 5000);
    EXPECT_EQ(sums.totalCents, 2000);
    EXPECT_EQ(UQOrderComfirmController::sums(info, 1, true).totalCents, 0);
    EXPECT_EQ(UQOrderComfirmController::sums(info, 1, false).totalCents, 2500);
    // An absurd unit price stays absurd instead of wrapping round to a small or negative sum.
    const UQOrderComfirmModel absurd{.goodsMoneyCents = 9'000'000'000'000'000'000, .goodsScore = 1};
    EXPECT_EQ(UQOrderComfirmController::sums(absurd, 2, false).totalCents,
              std::numeric_limits<qint64>::max());
}

TEST_F(Shop, TooFewPointsTurnTheDeductionOffAndOfferToEarnMore)
{
    logIn();
    open(routes::OrderConfirm{.goodsId = "106", .goodsNum = 1});
    tap("可用200积分抵扣2元");
    EXPECT_TRUE(shows("总计 ￥ 6"));
    // The points are spent elsewhere meanwhile.
    sandbox.answerWith("confirmOrder.json", [](sandbox::Request&) {
        return sandbox::ok(QJsonObject{{"name", "12小时加速卡"},
                                       {"goods_money", 8},
                                       {"user_score", 50},
                                       {"deductible_score", 200},
                                       {"deductible_money", 2},
                                       {"category", 1}});
    });
    open(routes::EarnPoints{});
    back();
    EXPECT_TRUE(shows("总计 ￥ 8"));
    EXPECT_TRUE(shows("去赚积分"));
    tap("可用200积分抵扣2元");
    EXPECT_TRUE(shows("您的积分不足"));
    tap("提交订单");
    EXPECT_EQ(sandbox.last("submitOrder.json")["is_deduction"], "2");

    back();
    sandbox.restore("confirmOrder.json");
    open(routes::EarnPoints{});
    back();
    EXPECT_TRUE(shows("剩余500积分"));
    EXPECT_FALSE(showsNow("去赚积分"));
}

TEST_F(Shop, UnpaidOrdersLeaveTheirTabWhenCancelledOrWhenTheirTimeRunsOut)
{
    logIn();
    addDeliveryAddress();
    settle();
    QObject owner;
    QString addressId;
    UQPointsShopRequest::getMyAddressList(
        {&owner, [&](const QList<UQAddressModel>& addresses) { addressId = addresses.value(0).idText(); }},
        {});
    settle();
    // One after the other, so that the second is the newer.
    for (const char* goods : {"106", "103"}) {
        UQPointsShopRequest::commitOrder({.goodsId = goods, .addressId = addressId}, false, {}, {});
        settle();
    }
    open(routes::MyOrders{});
    EXPECT_TRUE(shows("家用电子血压计"));
    EXPECT_TRUE(shows("12小时加速卡"));
    shot("orders-unpaid");
    const QPoint cancel = rectOf("取消订单").center();
    tap(cancel.x(), cancel.y());
    tap("是");
    // The newer order stands first.
    EXPECT_TRUE(waitUntil([this] { return !showsNow("家用电子血压计"); }));
    EXPECT_TRUE(showsNow("12小时加速卡"));

    tap("12小时加速卡");
    ASSERT_TRUE(opened<routes::OrderDetail>());
    EXPECT_TRUE(shows("逾期未支付订单将自动取消"));
    advance(15min);
    EXPECT_TRUE(shows("订单已取消"));
    back();
    EXPECT_TRUE(shows("暂无数据!"));
    tap("已付款");
    EXPECT_TRUE(shows("订单已取消"));
}

TEST_F(Shop, AnOrderThatLapsesGivesBackTheDeductedPoints)
{
    logIn();
    UQPointsShopRequest::commitOrder({.goodsId = "106"}, true, {}, {});
    settle();
    QObject owner;
    const auto points = [&] {
        int score = -1;
        UQPointsShopRequest::getMyScore({&owner, [&](int value) { score = value; }}, {});
        settle();
        return score;
    };
    EXPECT_EQ(points(), 300);

    advance(15min);
    open(routes::MyOrders{});
    EXPECT_TRUE(shows("暂无数据!"));
    EXPECT_EQ(points(), 500);
    open(routes::PointsRecords{});
    EXPECT_TRUE(shows("取消订单退还积分"));
}

TEST_F(Shop, ALateReplyForTheTabJustLeftStaysInItsOwnTab)
{
    logIn("13700137000");
    UQPointsShopRequest::commitOrder({.goodsId = "106"}, false, {}, {});
    settle();
    sandbox.stall("myOrderList.json");
    open(routes::MyOrders{});
    tap("已付款");
    release("myOrderList.json");
    EXPECT_TRUE(shows("暂无数据!"));
    EXPECT_FALSE(showsNow("12小时加速卡"));
    tap("待付款");
    EXPECT_TRUE(shows("12小时加速卡"));
    EXPECT_TRUE(canTap("付款"));
}

} // namespace
