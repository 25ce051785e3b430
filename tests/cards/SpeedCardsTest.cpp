#include "Common/Notifications.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "routes/CardsRoutes.h"
#include "routes/MallRoutes.h"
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
    EXPECT_TRUE(shows("12小时加速卡"));
    shot("credits-exchange");
    tap("12小时加速卡");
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
    EXPECT_EQ(paying->orderInfo.score_goods_id, "9002");
    EXPECT_EQ(paying->orderInfo.score_goods_name, "12小时加速卡");
    EXPECT_FALSE(paying->orderInfo.order_id.isEmpty());
    EXPECT_EQ(sandbox.last("create_order_nouse.html")["score_goods_id"], "9002");
    EXPECT_EQ(told, 1);
}

TEST_F(CardPurchase, ACardWithoutAPriceIsShownButNotOffered)
{
    logIn();
    sandbox.answer(
        "goods_list.html",
        QJsonObject{
            {"code", "0"},
            {"result", QJsonArray{QJsonObject{{"id", "9101"}, {"name", "负价加速卡"}, {"money", "-3"}},
                                  QJsonObject{{"id", "9102"}, {"name", "无价加速卡"}, {"money", "NaN"}},
                                  QJsonObject{{"id", "9103"}, {"name", "一元加速卡"}, {"money", "1"}}}}});
    open(routes::CreditsExchange{});
    EXPECT_TRUE(shows("负价加速卡"));
    EXPECT_EQ(texts().count("价格：--"), 2);
    EXPECT_TRUE(showsNow("价格：1元"));
    EXPECT_EQ(texts().count("购买"), 1);
    shot("credits-exchange-unpriced");
    tap("负价加速卡");
    tap("无价加速卡");
    EXPECT_TRUE(opened<routes::CreditsExchange>());
    tap("一元加速卡");
    EXPECT_TRUE(opened<routes::CardOrderConfirm>());
}

TEST_F(CardPurchase, ARefusedOrderSaysWhy)
{
    logIn();
    sandbox.answer("create_order_nouse.html", sandbox::refuse("库存不足"));
    open(routes::CardOrderConfirm{.product = CardProduct::from(QJsonObject{
                                      {"id", "9001"}, {"name", "2小时加速卡"}, {"money", "2.00"}})});
    tap("提交订单");
    EXPECT_TRUE(shows("订单创建失败！库存不足"));
}

TEST_F(CardPurchase, TheOrderHoldsThePageAndOneWhoseAnswerWasLostLeadsToTheCards)
{
    logIn();
    open(routes::CardOrderConfirm{.product = CardProduct::from(QJsonObject{
                                      {"id", "9001"}, {"name", "2小时加速卡"}, {"money", "2.00"}})});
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
        open(routes::CardOrderConfirm{.product = CardProduct::from(QJsonObject{
                                          {"id", "9002"}, {"name", "12小时加速卡"}, {"money", money}})});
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
