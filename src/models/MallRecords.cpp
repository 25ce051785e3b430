#include "models/MallRecords.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

namespace {

/// Two decimals of an amount, or the server's own text of what is none.
QString amountText(const QJsonValue& yuan)
{
    const auto cents = centsOfAmount(yuan);
    return cents ? yuanText(*cents) : textOf(yuan);
}

/// An address of a picture, or none when the text is no address.
QUrl urlForKey(const QJsonValue& json, const QString& key)
{
    const QUrl url(UQstringForKey(json, key));
    return url.isValid() && !url.scheme().isEmpty() ? url : QUrl();
}

} // namespace

UQGoodsDetailModel UQGoodsDetailModel::from(const QJsonValue& json)
{
    return {
        .goodsId = UQstringForKey(json, "id"),
        .goodsNum = UQstringForKey(json, "num"),
        .goodsName = UQstringForKey(json, "name"),
        .score = numberUQstringForKey(json, "score"),
        .money = numberUQstringForKey(json, "money"),
        .deductibleScore = numberUQstringForKey(json, "deductible_score"),
        .deductibleMoney = numberUQstringForKey(json, "deductible_money"),
        .smallImgUrl = urlForKey(json, "small_img_url"),
        .imgUrl = urlForKey(json, "img_url"),
        .exchangeExplanation = UQstringForKey(json, "exchange_explanation"),
        .commodityExplanation = UQstringForKey(json, "commodity_explanation"),
        .imgList = textsOf(json["img_list"]),
        .restraint = intForKey(json, "restraint"),
        .restraintEnd = boolForKey(json, "restraint_end"),
        .numerical = longForKey(json, "numerical"),
        .category = intForKey(json, "category"),
        .type = intForKey(json, "type"),
        .isAdded = intForKey(json, "is_added"),
    };
}

UQGoodsCategoryModel UQGoodsCategoryModel::from(const QJsonValue& json)
{
    return {
        .goodsCategoryType = intForKey(json, "id"),
        .name = UQstringForKey(json, "name"),
        .imgUrl = urlForKey(json, "img_url"),
    };
}

OrderCard OrderCard::from(const QJsonValue& json)
{
    return {.card_word = UQstringForKey(json, "card_word"),
            .card_num = UQstringForKey(json, "card_num"),
            .password = UQstringForKey(json, "password")};
}

OrderCard UQOrderDetailModel::firstCard() const
{
    return cardList.value(0);
}

UQOrderDetailModel UQOrderDetailModel::from(const QJsonValue& json)
{
    return {
        .orderid = UQstringForKey(json, "order_id"),
        .orderMoney = UQstringForKey(json, "order_money"),
        .quantity = UQstringForKey(json, "quantity"),
        .orderStatus = UQstringForKey(json, "order_status"),
        .scoreGoodsId = UQstringForKey(json, "score_goods_id"),
        .scoreGoodsScore = UQstringForKey(json, "score_goods_score"),
        .scoreGoodsPrice = UQstringForKey(json, "score_goods_price"),
        .scoreGoodsName = UQstringForKey(json, "score_goods_name"),
        .scoreGoodsImg = UQstringForKey(json, "score_goods_img"),
        .orderTime = UQstringForKey(json, "order_time"),
        .deductibleScore = UQstringForKey(json, "deductible_score"),
        .deductibleMoney = UQstringForKey(json, "deductible_money"),
        .addressId = UQstringForKey(json, "address_id"),
        .userName = UQstringForKey(json, "user_name"),
        .msisdn = UQstringForKey(json, "msisdn"),
        .province = UQstringForKey(json, "province"),
        .city = UQstringForKey(json, "city"),
        .area = UQstringForKey(json, "area"),
        .street = UQstringForKey(json, "street"),
        .totalPrice = UQstringForKey(json, "total_price"),
        .desc = UQstringForKey(json, "desc"),
        .validityTime = UQstringForKey(json, "validity_time"),
        .orderScore = UQstringForKey(json, "order_score"),
        .cardList = recordsFrom<OrderCard>(arrayObjectForKey(json, "cardList")),
        .proType = intForKey(json, "pro_type"),
        .type = intForKey(json, "type"),
        .favorableDesc = UQstringForKey(json, "favorable_desc"),
        .favorable = UQstringForKey(json, "favorable"),
        .surplusTime = UQstringForKey(json, "surplus_time"),
    };
}

std::optional<qint64> UQOrderResult::totalCents() const
{
    return centsOfAmount(totalPrice);
}

UQOrderResult UQOrderResult::from(const QJsonValue& json)
{
    return {
        .goodsName = UQstringForKey(json, "goods_name"),
        .goodsSummary = UQstringForKey(json, "goods_summary"),
        .orderId = UQstringForKey(json, "order_id"),
        .totalPrice = UQstringForKey(json, "total_price"),
    };
}

namespace {

QList<UQOrderResultForPoints::Card> cardsOf(const QJsonArray& list)
{
    QList<UQOrderResultForPoints::Card> cards;
    for (const QJsonValue& card : list) {
        cards.append({.card_word = UQstringForKey(card, "card_word"),
                      .card_num = UQstringForKey(card, "card_num"),
                      .password = UQstringForKey(card, "password")});
    }
    return cards;
}

} // namespace

std::optional<qint64> UQOrderResultForPoints::points() const
{
    return pointsOf(score);
}

UQOrderResultForPoints UQOrderResultForPoints::from(const QJsonValue& json)
{
    return {
        .score = UQstringForKey(json, "score"),
        .time = UQstringForKey(json, "time"),
        .list = cardsOf(arrayObjectForKey(json, "list")),
        .proType = intForKey(json, "pro_type"),
    };
}

UQOrderComfirmModel UQOrderComfirmModel::from(const QJsonValue& json)
{
    return {
        .goodsName = UQstringForKey(json, "name"),
        .goodsMoneyCents = centsForKey(json, "goods_money"),
        .goodsMoney = numberUQstringForKey(json, "goods_money"),
        .userScore = longForKey(json, "user_score"),
        .goodsScore = longForKey(json, "goods_score"),
        .deductibleScore = longForKey(json, "deductible_score"),
        .deductibleMoneyCents = centsForKey(json, "deductible_money"),
        .deductibleMoney = numberUQstringForKey(json, "deductible_money"),
        .category = intForKey(json, "category"),
    };
}

QString UQAddressModel::idText() const
{
    return textOf(addressid);
}

QJsonObject UQAddressModel::getDic() const
{
    QJsonObject form{{"name", name}, {"msisdn", phone},  {"province", province}, {"city", city},
                     {"area", area}, {"street", street}, {"zip_code", ZipCode}};
    if (!isNew())
        form.insert("id", addressid);
    return form;
}

UQAddressModel UQAddressModel::from(const QJsonValue& json)
{
    return {
        .addressid = numberObjectForKey(json, "id"),
        .name = UQstringForKey(json, "name"),
        .phone = UQstringForKey(json, "msisdn"),
        .province = UQstringForKey(json, "province"),
        .city = UQstringForKey(json, "city"),
        .area = UQstringForKey(json, "area"),
        .street = UQstringForKey(json, "street"),
        .postCode = UQstringForKey(json, "zip_code"),
        .isDefaultAddress = numberObjectForKey(json, "is_default_address"),
    };
}

UQOrderModel UQOrderModel::from(const QJsonValue& json)
{
    return {
        .recoredId = UQstringForKey(json, "id"),
        .imageUrl = urlForKey(json, "img_url"),
        .goodsName = UQstringForKey(json, "name"),
        .goodsNum = UQstringForKey(json, "quantity"),
        .totalPrice = UQstringForKey(json, "total_price"),
        .orderMoney = UQstringForKey(json, "order_money"),
        .orderId = UQstringForKey(json, "order_id"),
        .orderStatus = intForKey(json, "order_status"),
        .type = intForKey(json, "type"),
        .orderScore = UQstringForKey(json, "order_score"),
        .goodsId = UQstringForKey(json, "score_goods_id"),
    };
}

QString UQOrderModel::moneyPaid() const
{
    for (const QString& money : {orderMoney, totalPrice})
        if (priceCentsOf(money))
            return money.trimmed();
    return {};
}

QString ZVOrderInfo::goodsPrice() const
{
    const qint64 count = intOf(quantity);
    if (count <= 0)
        return yuanText(0);
    const qint64 cents = centsOf(order_money);
    return yuanText((cents + count / 2) / count);
}

ZVOrderInfo ZVOrderInfo::from(const QJsonValue& json)
{
    return {
        .order_id = UQstringForKey(json, "order_id"),
        .order_money = amountText(json["order_money"]),
        .order_status = UQstringForKey(json, "order_status"),
        .quantity = UQstringForKey(json, "quantity"),
        .score_goods_desc = UQstringForKey(json, "score_goods_desc"),
        .score_goods_id = UQstringForKey(json, "score_goods_id"),
        .score_goods_img = UQstringForKey(json, "score_goods_img"),
        .score_goods_name = UQstringForKey(json, "score_goods_name"),
        .is_user = boolForKey(json, "is_used"),
        .total_time = longForKey(json, "total_time"),
        .is_cancel = intForKey(json, "is_cancel"),
        .order_type = UQstringForKey(json, "order_type"),
        .create_time = UQstringForKey(json, "create_time"),
        .score_goods_score = longForKey(json, "score_goods_score"),
    };
}

qint64 ZVOrderInfo::totalScore() const
{
    return score_goods_score * std::max<qint64>(1, intOf(quantity));
}

UQVIPModel UQVIPModel::from(const QJsonValue& json)
{
    return {
        .is_cancel = UQstringForKey(json, "is_cancel"),
        .is_used = UQstringForKey(json, "is_used"),
        .modify_time = UQstringForKey(json, "modify_time"),
        .order_id = UQstringForKey(json, "order_id"),
        .order_money = UQstringForKey(json, "order_money"),
        .order_status = UQstringForKey(json, "order_status"),
        .order_type = UQstringForKey(json, "order_type"),
        .pro_type = UQstringForKey(json, "pro_type"),
        .score_goods_id = UQstringForKey(json, "score_goods_id"),
        .score_goods_name = UQstringForKey(json, "score_goods_name"),
        .score_goods_img = UQstringForKey(json, "score_goods_img"),
        .score_goods_price = UQstringForKey(json, "score_goods_price"),
        .score_goods_score = UQstringForKey(json, "score_goods_score"),
        .quantity = UQstringForKey(json, "quantity"),
        .total_time = UQstringForKey(json, "total_time"),
        .create_time = UQstringForKey(json, "create_time"),
        .refund_status = UQstringForKey(json, "refund_status"),
        .is_validity = UQstringForKey(json, "is_validity"),
        .info = ZVOrderInfo::from(json),
    };
}

UQPaymentModel UQPaymentModel::from(const QJsonValue& json)
{
    return {
        .pay_name = UQstringForKey(json, "pay_name"),
        .desc = UQstringForKey(json, "desc"),
        .discount = UQstringForKey(json, "discount"),
        .img_url = urlForKey(json, "img_url"),
        .pay_money = UQstringForKey(json, "pay_money"),
        .typeId = intForKey(json, "id"),
        .reduce_img_url = UQstringForKey(json, "reduce_img_url"),
        .surplus_time = UQstringForKey(json, "surplus_time"),
        .rest_money = UQstringForKey(json, "rest_money"),
    };
}

UQStockCheck UQStockCheck::from(const QJsonValue& json)
{
    return {.canBuy = boolForKey(json, "canBuy"),
            .mes = UQstringForKey(json, "mes"),
            .zh_url = UQstringForKey(json, "zh_url")};
}
