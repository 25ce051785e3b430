#include "models/MallRecords.h"
#include "Common/json/Readers.h"

#include <gtest/gtest.h>

namespace {

template <class Record>
Record read(const char* json)
{
    return Record::from(parseJson(json));
}

TEST(MallRecords, GoodsReadTheirKindsAndLimits)
{
    const auto goods = read<UQGoodsDetailModel>(
        R"({"id": 7, "type": "2", "category": 3, "restraint": 2, "numerical": 90061, "is_added": 1,
            "money": 12.5, "img_url": "", "small_img_url": "not an address", "img_list": ["a", "b"]})");
    EXPECT_EQ(goods.goodsId, "7");
    EXPECT_TRUE(goods.isPayWithPoints());
    EXPECT_TRUE(goods.isNeedAddressInfo());
    EXPECT_TRUE(goods.isOffSale());
    EXPECT_EQ(goods.numerical, 86400 + 3600 + 60 + 1);
    EXPECT_EQ(goods.money, "12.5");
    EXPECT_TRUE(goods.imgUrl.isEmpty());
    EXPECT_TRUE(goods.smallImgUrl.isEmpty());
    EXPECT_EQ(goods.imgList, QStringList({"a", "b"}));

    const auto plain = read<UQGoodsDetailModel>(R"({"category": 4})");
    EXPECT_FALSE(plain.isNeedAddressInfo());
    EXPECT_EQ(plain.restraint, UQGoodsDetailModel::NoLimit);
    EXPECT_EQ(plain.score, "0");
}

TEST(MallRecords, AnAddressFormHasTheFixedZipAndAnIdOnlyWhenStored)
{
    UQAddressModel fresh;
    fresh.name = "张三";
    fresh.postCode = "100000";
    EXPECT_TRUE(fresh.isNew());
    EXPECT_FALSE(fresh.getDic().contains("id"));
    EXPECT_EQ(fresh.getDic()["zip_code"], "310000");

    const auto stored = read<UQAddressModel>(
        R"({"id": 12, "name": "李四", "msisdn": "13800138000", "province": "甲", "city": "乙", "area": "丙",
            "street": "丁", "zip_code": "200000", "is_default_address": 1})");
    EXPECT_EQ(stored.getDic()["id"], 12);
    EXPECT_EQ(stored.getDic()["msisdn"], "13800138000");
    EXPECT_FALSE(stored.getDic().contains("is_default_address"));
    EXPECT_EQ(stored.getDic()["zip_code"], "310000");
    EXPECT_EQ(stored.getAddressString(), "甲乙丙丁");
    EXPECT_EQ(stored.getString(), "甲乙丙");
    EXPECT_EQ(read<UQAddressModel>("{}").getAddressString(), "");
    EXPECT_FALSE(read<UQAddressModel>("{}").isNew());
}

TEST(MallRecords, OrderDetailShowsAddressOnlyWithAProvince)
{
    const auto detail = read<UQOrderDetailModel>(
        R"({"street": "文一路", "user_name": "王五", "pro_type": 5, "cardList": [{"card_num": "62", "password": "73"}]})");
    EXPECT_FALSE(detail.isShowAddressInfo());
    EXPECT_EQ(detail.getUserNameAndPhone(), "王五 ");
    EXPECT_EQ(std::tuple(detail.firstCard().card_num, detail.firstCard().password), std::tuple("62", "73"));
    EXPECT_EQ(read<UQOrderDetailModel>("{}").firstCard().card_word, "");
    EXPECT_TRUE(read<UQOrderDetailModel>(R"({"province": "浙江省"})").isShowAddressInfo());
}

TEST(MallRecords, CardOrdersKeepTwoDecimalsAndAUnitPriceThatNeverDividesByZero)
{
    const std::pair<const char*, QString> prices[] = {
        {R"({"order_money": 30, "quantity": "4"})", "7.50"},
        {R"({"order_money": "12.5", "quantity": 1})", "12.50"},
        {R"({"order_money": 12.5, "quantity": 0})", "0.00"},
        {R"({"order_money": 12.5})", "0.00"},
        {R"({"order_money": 10, "quantity": "件"})", "0.00"},
    };
    for (const auto& [json, price] : prices)
        EXPECT_EQ(read<ZVOrderInfo>(json).goodsPrice(), price) << json;
    // An amount that is none stays as the server wrote it, for payment to refuse, rather than becoming 0.00.
    const std::pair<const char*, QString> amounts[] = {
        {R"({"order_money": "12.5"})", "12.50"}, {R"({"order_money": 30})", "30.00"},
        {R"({"order_money": "¥30"})", "¥30"},    {R"({"order_money": "12.345"})", "12.345"},
        {R"({"order_money": -5})", "-5"},        {"{}", ""},
    };
    for (const auto& [json, money] : amounts)
        EXPECT_EQ(read<ZVOrderInfo>(json).order_money, money) << json;

    for (const char* used : {R"({"is_used": 1})", R"({"is_used": true})", R"({"is_used": "1"})"})
        EXPECT_TRUE(read<ZVOrderInfo>(used).is_user) << used;
    EXPECT_FALSE(read<ZVOrderInfo>("{}").is_user);
    EXPECT_FALSE(read<ZVOrderInfo>(R"({"is_PPTCard": true})").is_PPTCard);
    EXPECT_EQ(read<ZVOrderInfo>(R"({"is_cancel": "12"})").is_cancel, 12);
}

TEST(MallRecords, ACardOrderRowCarriesItsOrder)
{
    const auto vip = read<UQVIPModel>(
        R"({"order_id": "A1", "order_money": 5, "quantity": 2, "order_type": "0", "score_goods_name": "加速卡"})");
    EXPECT_EQ(vip.info.order_id, "A1");
    EXPECT_EQ(vip.info.goodsPrice(), "2.50");
    EXPECT_EQ(vip.score_goods_name, "加速卡");
}

TEST(MallRecords, ResultsAndConfirmationsReadTheirAmountsInCents)
{
    EXPECT_EQ(read<UQOrderResult>(R"({"total_price": "0.10"})").totalPrice, "0.10");
    // A total that cannot be read is none, never a total of nothing.
    const std::pair<const char*, std::optional<qint64>> totals[] = {
        {R"({"total_price": 19.9})", 1990},
        {R"({"total_price": "0"})", 0},
        {R"({"total_price": 0})", 0},
        {R"({"total_price": " 199.00 "})", 19900},
        {R"({"total_price": "12.3400"})", 1234},
        {"{}", std::nullopt},
        {R"({"total_price": null})", std::nullopt},
        {R"({"total_price": "¥199.00"})", std::nullopt},
        {R"({"total_price": "-1"})", std::nullopt},
        {R"({"total_price": -0.5})", std::nullopt},
        {R"({"total_price": "0.005"})", std::nullopt},
        {R"({"total_price": 12.345})", std::nullopt},
        {R"({"total_price": "1e3"})", std::nullopt},
        {R"({"total_price": ""})", std::nullopt},
    };
    for (const auto& [json, cents] : totals)
        EXPECT_EQ(read<UQOrderResult>(json).totalCents(), cents) << json;
    const auto confirm = read<UQOrderComfirmModel>(R"({"goods_money": "29.9", "deductible_money": 1})");
    EXPECT_EQ(confirm.goodsMoneyCents, 2990);
    EXPECT_EQ(confirm.deductibleMoneyCents, 100);
    EXPECT_EQ(confirm.userScore, 0);
    EXPECT_EQ(read<UQPaymentModel>(R"({"id": "3", "pay_name": "余额支付"})").typeId, UQPaymentModel::Balance);
    EXPECT_EQ(yuanText(-5), "-0.05");
}

TEST(MallRecords, AbsurdAmountsStayAbsurdInsteadOfWrappingRound)
{
    constexpr qint64 Most = std::numeric_limits<qint64>::max();
    constexpr qint64 Least = std::numeric_limits<qint64>::min();
    EXPECT_EQ(timesQuantity(1990, 3), 5970);
    EXPECT_EQ(timesQuantity(Most, 2), Most);
    EXPECT_EQ(timesQuantity(-Most, 2), Least);
    EXPECT_EQ(timesQuantity(Least, -1), Most);
    EXPECT_EQ(yuanText(Least), "-92233720368547758.08");
}

} // namespace
