#include "Common/Notifications.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "routes/AccountRoutes.h"
#include "routes/CardsRoutes.h"
#include "routes/MallRoutes.h"
#include "routes/PointsRoutes.h"
#include "support/app/PageTest.h"

namespace {

using SpeedCards = PageTest;

TEST_F(SpeedCards, AUsedCardLeavesTheListAndAnUnpaidOneIsNeverShown)
{
    logIn();
    ZVCommonTool::setAPModel(QJsonObject{{"ap_sn", "312345678901"}});
    sandbox.call("sandbox/cards", {{"name", "2小时加速卡"}});
    sandbox.call("sandbox/cards", {{"name", "未付款加速卡"}, {"order_status", "0"}});
    sandbox.call("sandbox/cards", {{"name", "电视卡"}, {"pro_type", "2"}});
    open(routes::SpeedCards{});
    EXPECT_TRUE(shows("2小时加速卡"));
    EXPECT_TRUE(shows("加速时长：2小时"));
    EXPECT_FALSE(showsNow("未付款加速卡"));
    EXPECT_FALSE(showsNow("电视卡"));
    shot("speed-cards");

    tap("使用");
    EXPECT_TRUE(shows("加速卡已生效"));
    EXPECT_TRUE(shows("暂无可用的加速卡"));
    EXPECT_EQ(sandbox.count("getNetCallBack.json"), 1);

    tap("买加速卡");
    EXPECT_TRUE(opened<routes::ShopCategory>());
}

} // namespace

namespace {

using MembershipCards = PageTest;

TEST_F(MembershipCards, AnUnpaidOrderIsPaidFromItsRowAndThePaidListFollows)
{
    logIn();
    sandbox.call("sandbox/cards",
                 {{"name", "月度会员卡"}, {"order_status", "0"}, {"pro_type", "3"}, {"money", "15.00"}});
    sandbox.call("sandbox/cards", {{"name", "2小时加速卡"}});
    open(routes::MembershipCards{});
    EXPECT_TRUE(shows("月度会员卡"));
    EXPECT_TRUE(shows("等待付款"));
    EXPECT_TRUE(shows("总价: 15.00元"));
    EXPECT_TRUE(shows("已付款"));
    shot("membership-cards");

    std::optional<routes::CardOrderPay> paying;
    routes::add<routes::CardOrderPay>([&paying](const routes::CardOrderPay& route) {
        paying = route;
        return new Page;
    });
    tap("付款");
    ASSERT_TRUE(paying);
    EXPECT_EQ(paying->orderInfo.score_goods_name, "月度会员卡");
    back();

    const int loads = sandbox.count("get_my_goods");
    Notifications::CardOrderStatusChange.post();
    settle();
    EXPECT_EQ(sandbox.count("get_my_goods"), loads + 1);
}

} // namespace

namespace {

using CardPurchase = PageTest;

TEST_F(CardPurchase, ACardIsOrderedInTheChosenNumberAndHandedToPayment)
{
    logIn();
    std::optional<routes::CardOrderPay> paying;
    routes::add<routes::CardOrderPay>([&paying](const routes::CardOrderPay& route) {
        paying = route;
        return new Page;
    });
    int told = 0;
    Notifications::CardOrderStatusChange.observe({&owner, [&told] { ++told; }});
    open(routes::CreditsExchange{});
    tap("现金购买");
    EXPECT_TRUE(shows("12小时加速卡"));
    EXPECT_FALSE(showsNow("1小时加速卡"));
    shot("credits-exchange-money");
    tap("12小时加速卡");
    EXPECT_TRUE(opened<routes::CardProductDetail>());
    EXPECT_TRUE(shows("8.00元"));
    EXPECT_TRUE(showsNow("购买后在我的卡券中使用，连上合作医院的WiFi时生效，网速提升十二小时。"));
    EXPECT_FALSE(showsNow("我的积分：500"));
    shot("card-detail-money");
    tap("立即购买");
    EXPECT_TRUE(opened<routes::CardOrderConfirm>());
    EXPECT_TRUE(shows("8.00元"));
    tap("增加数量");
    tap("增加数量");
    EXPECT_TRUE(shows("24.00元"));
    shot("card-order");
    tap("提交订单");
    ASSERT_TRUE(waitUntil([&paying] { return paying.has_value(); }));
    EXPECT_EQ(paying->orderInfo.order_money, "24.00");
    EXPECT_EQ(paying->orderInfo.quantity, "3");
    EXPECT_EQ(paying->orderInfo.score_goods_id, "106");
    EXPECT_EQ(paying->orderInfo.score_goods_name, "12小时加速卡");
    // An order's number is its time, then a serial.
    EXPECT_TRUE(paying->orderInfo.order_id.startsWith(Clock::now().toString("yyyyMMddHHmm")));
    EXPECT_EQ(sandbox.last("create_order_nouse.html")["score_goods_id"], "106");
    EXPECT_EQ(told, 1);
}

TEST_F(CardPurchase, PointsBuyACardHereThatThenShowsWhatItCostInPoints)
{
    logIn("13700137000");
    open(routes::CreditsExchange{.credits = "500"});
    EXPECT_TRUE(shows("我的积分：500"));
    EXPECT_TRUE(shows("1小时加速卡"));
    EXPECT_FALSE(showsNow("12小时加速卡"));
    shot("credits-exchange");
    tap("1小时加速卡");
    EXPECT_TRUE(opened<routes::CardProductDetail>());
    EXPECT_TRUE(shows("使用说明"));
    EXPECT_TRUE(showsNow("100积分"));
    EXPECT_TRUE(showsNow("有效期"));
    EXPECT_TRUE(shows("我的积分：500"));
    shot("card-detail");
    tap("立即兑换");
    EXPECT_TRUE(shows("确定用100积分兑换1小时加速卡吗？"));
    tap("确定");
    EXPECT_TRUE(shows("兑换成功，可在我的卡券中使用"));
    EXPECT_TRUE(shows("我的积分：400"));
    EXPECT_EQ(sandbox.last("score_exchange_nouse.html")["goods_id"], "105");
    back();
    EXPECT_TRUE(shows("我的积分：400"));

    // The exchange is in the ledger and among the cards, at its price in points.
    tap("兑换记录");
    EXPECT_TRUE(opened<routes::PointsRecords>());
    EXPECT_TRUE(shows("兑换1小时加速卡"));
    EXPECT_TRUE(shows("-100"));
    open(routes::MembershipCards{});
    EXPECT_TRUE(shows("1小时加速卡"));
    EXPECT_TRUE(shows("总价: 100积分"));
    EXPECT_FALSE(showsNow("总价: 0.00元"));
    shot("membership-cards-points");
}

TEST_F(CardPurchase, AVisitorSeesTheCardsAndIsAskedToLogInToExchange)
{
    sandbox.addAccount();
    open(routes::CreditsExchange{});
    EXPECT_TRUE(shows("登录后可用积分兑换"));
    tap("1小时加速卡");
    EXPECT_TRUE(shows("使用说明"));
    EXPECT_TRUE(showsNow("登录后可用积分兑换"));
    tap("立即兑换");
    EXPECT_TRUE(opened<routes::PromptLogin>());
    EXPECT_EQ(sandbox.count("score_exchange_nouse.html"), 0);
}

TEST_F(CardPurchase, AnExchangeThatThePointsDoNotCoverIsRefusedAndSpendsNothing)
{
    logIn("13700137000");
    open(routes::CardProductDetail{.productId = "105"});
    for (int held = 500; held > 0; held -= 100) {
        tap("立即兑换");
        tap("确定");
        EXPECT_TRUE(shows(QString("我的积分：%1").arg(held - 100)));
    }
    tap("立即兑换");
    tap("确定");
    EXPECT_TRUE(shows("积分不足：需要100积分，你现有0积分"));
    EXPECT_EQ(sandbox.count("score_exchange_nouse.html"), 6);
}

TEST_F(CardPurchase, ACardWithoutAPriceIsShownButNotOffered)
{
    logIn();
    for (const QJsonValue& money : {QJsonValue("-3"), QJsonValue("NaN"), QJsonValue("1")}) {
        sandbox.answer("goods_detail.html",
                       sandbox::ok(QJsonObject{{"id", "9101"}, {"name", "一张加速卡"}, {"money", money}}));
        open(routes::CardProductDetail{.productId = "9101"});
        EXPECT_TRUE(shows("一张加速卡"));
        const bool priced = money == "1";
        EXPECT_TRUE(showsNow(priced ? "1.00元" : "--"));
        EXPECT_EQ(canTap("立即购买"), priced) << textOf(money).toStdString();
    }
    tap("立即购买");
    EXPECT_TRUE(opened<routes::CardOrderConfirm>());
}

TEST_F(CardPurchase, ACardThatCouldNotBeLoadedIsAskedForAgain)
{
    logIn();
    sandbox.fail("goods_detail.html", 502);
    open(routes::CardProductDetail{.productId = "105"});
    EXPECT_TRUE(shows("刷新重试"));
    EXPECT_FALSE(canTap("立即兑换"));
    sandbox.restore();
    tap("刷新重试");
    EXPECT_TRUE(shows("1小时加速卡"));
    EXPECT_TRUE(canTap("立即兑换"));
}

TEST_F(CardPurchase, ARefusedOrderSaysWhy)
{
    logIn();
    sandbox.answer("create_order_nouse.html", sandbox::refuse("库存不足"));
    open(routes::CardOrderConfirm{.product = ProductInfo::from(QJsonObject{
                                      {"id", "110"}, {"name", "2小时加速卡"}, {"money", "2.00"}})});
    tap("提交订单");
    EXPECT_TRUE(shows("订单创建失败！库存不足"));
}

TEST_F(CardPurchase, TheOrderHoldsThePageAndOneWhoseAnswerWasLostLeadsToTheCards)
{
    logIn();
    open(routes::CardOrderConfirm{.product = ProductInfo::from(QJsonObject{
                                      {"id", "110"}, {"name", "2小时加速卡"}, {"money", "2.00"}})});
    const QString Create = "create_order_nouse.html";

    // While the order is made the page stays, and then its payment opens.
    sandbox.stall(Create);
    tap("提交订单");
    back();
    drag({5, 300}, {330, 300});
    settle();
    EXPECT_TRUE(opened<routes::CardOrderConfirm>());
    release(Create);
    EXPECT_TRUE(shows("选择支付方式"));
    EXPECT_TRUE(opened<routes::CardOrderPay>());
    back();

    // A status that the server chose made nothing.
    sandbox.fail(Create, 403);
    tap("提交订单");
    EXPECT_TRUE(shows("订单创建失败！"));
    EXPECT_FALSE(showsNow("订单未能确认"));
    advance(5s);

    // The order was made, but its answer lost: it waits, unpaid, among the user's cards.
    sandbox.restore();
    sandbox.dropReply(Create);
    tap("提交订单");
    EXPECT_TRUE(shows("订单未能确认"));
    EXPECT_FALSE(showsNow("订单创建失败！"));
    shot("card-order-unconfirmed");
    tap("查看我的卡券");
    EXPECT_TRUE(opened<routes::MembershipCards>());
    EXPECT_TRUE(shows("付款"));
}

TEST_F(CardPurchase, APriceThatIsNoAmountOrdersNothing)
{
    logIn();
    for (const QJsonValue& money : {QJsonValue("八元"), QJsonValue(-8), QJsonValue("1e999"), QJsonValue()}) {
        open(routes::CardOrderConfirm{.product = ProductInfo::from(QJsonObject{
                                          {"id", "106"}, {"name", "12小时加速卡"}, {"money", money}})});
        EXPECT_TRUE(showsNow("单价：--")) << textOf(money).toStdString();
        EXPECT_EQ(texts().count("--"), 1);
        tap("增加数量");
        EXPECT_EQ(texts().count("--"), 1);
        shot("card-order-unpriced");
        tap("提交订单");
        EXPECT_TRUE(shows("商品价格有误，暂不能购买"));
    }
    EXPECT_EQ(sandbox.count("create_order_nouse.html"), 0);
}

} // namespace

namespace {

using CardShops = PageTest;

TEST_F(CardShops, TheMallSellsTheSameCardsAtTheirOnePrice)
{
    logIn();
    open(routes::ShopCategory{.goodsCategoryType = 1, .titleString = "加速卡"});
    EXPECT_TRUE(shows("1小时加速卡"));
    shot("mall-speed-cards");
    for (const QString name : {"2小时加速卡", "12小时加速卡", "月度会员卡"})
        EXPECT_TRUE(showsNow(name));
    tap("1小时加速卡");
    EXPECT_TRUE(opened<routes::Goods>());
    EXPECT_TRUE(shows("100"));
    shot("mall-speed-card");
}

} // namespace
