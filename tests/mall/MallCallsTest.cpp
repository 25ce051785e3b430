#include "Common/json/Readers.h"
#include "api/PointsShopCalls.h"
#include "support/app/PageTest.h"

namespace {

using MallCalls = PageTest;

/// Takes what a call hands to success or to failure.
template <class... Values>
struct Outcome {
    QObject owner;
    std::optional<std::tuple<std::decay_t<Values>...>> values;
    std::optional<RequestError> error;

    Callback<Values...> success()
    {
        return {&owner, [this](Values... given) { values.emplace(given...); }};
    }
    OnError failure()
    {
        return {&owner, [this](const RequestError& given) { error = given; }};
    }
};

TEST_F(MallCalls, OrdersAndTheStockCheckSendWhatTheyAreGivenInTheirOrder)
{
    logIn();
    const auto sent = [this](const QString& path) {
        settle();
        const auto request = sandbox.last(path);
        QStringList pairs;
        for (const QString& key : request.keys())
            pairs << key + "=" + request[key];
        return pairs.join("&");
    };
    UQPointsShopRequest::commitOrder({.goodsId = "103", .quantity = 2, .addressId = "7"}, true, {}, {});
    EXPECT_TRUE(sent("submitOrder.json").endsWith("address_id=7&goods_id=103&quantity=2&is_deduction=1"));
    UQPointsShopRequest::commitOrder({.goodsId = "103"}, false, {}, {});
    const QString unsent = sent("submitOrder.json");
    EXPECT_TRUE(unsent.endsWith("&goods_id=103&quantity=1&is_deduction=2"));
    EXPECT_FALSE(unsent.contains("address_id"));

    UQPointsShopRequest::commitOrderForPoints({.goodsId = "101", .addressId = ""}, {}, {});
    EXPECT_TRUE(sent("convert_success.json").endsWith("goods_id=101&quantity=1&address_id="));
    UQPointsShopRequest::commitOrderForPoints({.goodsId = "101", .quantity = 3}, {}, {});
    EXPECT_TRUE(sent("convert_success.json").endsWith("goods_id=101&quantity=3"));

    UQPointsShopRequest::isGoodsNumEnough({.goodsId = "103", .orderId = "O1", .cents = 2890, .payWay = 2}, {},
                                          {});
    EXPECT_TRUE(sent("isEnoughBuy.json").endsWith("goods_id=103&order_id=O1&pay_money=28.90&pay_way=2"));
}

TEST_F(MallCalls, IdsFromOutsideTravelAsOneValueEach)
{
    logIn();
    Outcome<const UQGoodsDetailModel&> goods;
    UQPointsShopRequest::getGoodsDetailInfo("101&uid=9", goods.success(), goods.failure());
    Outcome<> cancel;
    UQMyOrdersRequest::cancelOrder("5&token=x", cancel.success(), cancel.failure());
    settle();
    const auto asked = sandbox.last("findGoodsById.json");
    EXPECT_EQ(asked["id"], "101&uid=9");
    EXPECT_FALSE(asked.has("uid"));
    const auto cancelled = sandbox.last("cancelOrder.json");
    EXPECT_EQ(cancelled["id"], "5&token=x");
    EXPECT_EQ(cancelled.parameters.count({"token", "x"}), 0);
    ASSERT_TRUE(goods.error);
    EXPECT_EQ(goods.error->errorMsg, "商品不存在");
}

TEST_F(MallCalls, ASubmissionKeepsTheServersCodeButCallsEveryOtherFailureLost)
{
    logIn();
    Outcome<const UQOrderResultForPoints&, const UQVIPModel&> soldOut;
    UQPointsShopRequest::commitOrderForPoints({.goodsId = "107"}, soldOut.success(), soldOut.failure());
    settle();
    ASSERT_TRUE(soldOut.error);
    EXPECT_EQ(soldOut.error->code, 20021);
    EXPECT_EQ(soldOut.error->description, "库存不足");

    sandbox.fail("submitOrder.json", 502);
    Outcome<const UQOrderResult&, const UQVIPModel&> lost;
    UQPointsShopRequest::commitOrder({.goodsId = "103"}, false, lost.success(), lost.failure());
    settle();
    ASSERT_TRUE(lost.error);
    EXPECT_EQ(lost.error->code, UQPointsShopRequest::SubmitFailed);
    EXPECT_EQ(lost.error->message(), "网络异常，请稍后再试!");
}

TEST_F(MallCalls, APointsOrderSpendsThePointsOfTheWholeQuantityAndNamesItsOrder)
{
    logIn();
    Outcome<const UQOrderResultForPoints&, const UQVIPModel&> order;
    UQPointsShopRequest::commitOrderForPoints({.goodsId = "101", .quantity = 2}, order.success(),
                                              order.failure());
    Outcome<int> points;
    settle();
    UQPointsShopRequest::getMyScore(points.success(), points.failure());
    settle();
    ASSERT_TRUE(order.values);
    const auto& [result, vip] = *order.values;
    EXPECT_EQ(result.score, "400");
    EXPECT_EQ(result.proType, 4);
    ASSERT_FALSE(result.list.isEmpty());
    EXPECT_FALSE(result.list.first().card_word.isEmpty());
    EXPECT_FALSE(vip.order_id.isEmpty());
    EXPECT_EQ(vip.info.quantity, "2");
    ASSERT_TRUE(points.values);
    EXPECT_EQ(std::get<0>(*points.values), 100);
}

TEST_F(MallCalls, TheDefaultAddressIsTheServersChoiceAndADeleteSendsTheWholeAddress)
{
    logIn();
    Outcome<const std::optional<UQAddressModel>&> none;
    UQPointsShopRequest::getDefaultAddress(none.success(), none.failure());
    settle();
    ASSERT_TRUE(none.values);
    EXPECT_FALSE(std::get<0>(*none.values));

    UQAddressModel home{.name = "张三",
                        .phone = "13800138000",
                        .province = "浙江省",
                        .city = "杭州市",
                        .area = "西湖区",
                        .street = "文一西路8号"};
    Outcome<> added;
    UQPointsShopRequest::addNewAddress(home, added.success(), added.failure());
    settle();
    EXPECT_TRUE(added.values);
    EXPECT_EQ(sandbox.last("addAddress.json")["zip_code"], "310000");

    Outcome<const std::optional<UQAddressModel>&> chosen;
    UQPointsShopRequest::getDefaultAddress(chosen.success(), chosen.failure());
    settle();
    ASSERT_TRUE(chosen.values && std::get<0>(*chosen.values));
    const UQAddressModel stored = *std::get<0>(*chosen.values);
    EXPECT_EQ(stored.getAddressString(), "浙江省杭州市西湖区文一西路8号");

    Outcome<> removed;
    UQPointsShopRequest::deleteAddress(stored, removed.success(), removed.failure());
    settle();
    EXPECT_TRUE(removed.values);
    const auto deleted = sandbox.last("delAddress.json");
    EXPECT_EQ(deleted["id"], stored.idText());
    EXPECT_EQ(deleted["street"], "文一西路8号");
}

} // namespace
