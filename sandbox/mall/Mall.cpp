#include "sandbox/mall/Mall.h"
#include "sandbox/cards/Cards.h"
#include "sandbox/points/Balance.h"
#include "sandbox/points/Ledger.h"
#include "sandbox/server/Server.h"
#include "sandbox/wallet/BankPage.h"
#include "sandbox/wallet/Wallet.h"

#include <cmath>

namespace sandbox {
namespace {

/// How long an order waits for its payment.
constexpr qint64 PaySeconds = 15 * 60;

/// A paid order of goods sent to an address awaits its delivery before it is complete.
enum OrderStatus { Unpaid = 0, Completed = 1, Cancelled = 2, AwaitingDelivery = 3 };
/// Paid goods leave the next day and arrive two days later.
constexpr qint64 DeliverySeconds = 3 * 24 * 3600;
/// The goods category of the speed-up cards.
constexpr int SpeedCards = 1;

/// A speed-up card of the catalogue, as the mall sells it: for its points, or for its price, of which points
/// may pay a part.
QJsonObject cardAsGoods(const QJsonObject& card)
{
    const int points = card["score"].toInt();
    QString explanation;
    for (const QJsonValue& block : card["pro_desc"].toArray())
        explanation += text(block["content"]);
    return {{"id", card["id"].toVariant().toInt()},
            {"category_id", SpeedCards},
            {"category", SpeedCards},
            {"name", card["name"]},
            {"type", points > 0 ? 2 : 1},
            {"score", points},
            {"money", points > 0 ? 0 : text(card["money"]).toDouble()},
            {"deductible_score", card["deductible_score"].toInt()},
            {"deductible_money", card["deductible_money"].toDouble()},
            {"total_time", card["total_time"]},
            {"num", 999},
            {"stock", 999},
            {"restraint", 0},
            {"is_added", 0},
            {"small_img_url", card["small_img_url"]},
            {"img_url", card["img_url"]},
            {"exchange_explanation", points > 0 ? "兑换后在我的卡券中使用，仅在合作医院网络下生效。"
                                                : "购买后在我的卡券中使用，仅在合作医院网络下生效。"},
            {"commodity_explanation", explanation},
            {"img_list", QJsonArray()}};
}

QJsonArray allGoods(const Request& r)
{
    QJsonArray goods = r.list("mall/goods.json");
    for (const QJsonValue& card : cards::catalogue(r))
        goods.append(cardAsGoods(card.toObject()));
    return goods;
}

QJsonObject goodsOf(const Request& r, const QString& id)
{
    const QJsonObject goods = find(allGoods(r), "id", id);
    if (goods.isEmpty())
        throw refuse("商品不存在", "20010");
    return goods;
}

qint64 centsOf(const QJsonValue& yuan)
{
    return std::llround(yuan.toVariant().toDouble() * 100);
}

QString yuan(qint64 cents)
{
    return QString::number(cents / 100.0, 'f', 2);
}

Table addresses(Request& r)
{
    return r.myTable("mall/addresses");
}

/// The user's chosen address: the one marked, else the first.
QJsonObject defaultAddress(Request& r)
{
    const QJsonArray all = addresses(r).all();
    const QJsonObject marked = find(all, "is_default_address", 1);
    return marked.isEmpty() ? all.at(0).toObject() : marked;
}

QJsonObject addressForm(const Request& r)
{
    const QJsonObject form = r.pick({"name", "msisdn", "province", "city", "area", "street", "zip_code"});
    for (const QString key : {"name", "msisdn", "province", "city", "area", "street"})
        if (form.value(key).toString().trimmed().isEmpty())
            throw refuse("地址信息不完整");
    return form;
}

/// Only the sample account has a past here: the exchange of a coupon that its points ledger lists.
Table orders(Request& r)
{
    return r.myTable("mall/orders", Accounts::hasSampleHistory(r.user()) ? "mall/sample-orders.json" : "");
}

/// Whose order it is, for a payment notice that names no user.
QJsonObject& owners(Request& r)
{
    return r.state("mall/order-owners");
}

void keepOrder(Request& r, const QJsonObject& order)
{
    orders(r).prepend(order);
    owners(r)[order["order_id"].toString()] = r.userId();
}

/// A speed-up card bought or exchanged in the mall joins the owner's cards once the order is complete.
void handOverCard(Request& r, const QString& userId, const QJsonObject& order)
{
    const QJsonObject card = cards::inCatalogue(r, text(order["score_goods_id"]));
    if (card.isEmpty())
        return;
    if (order["detail_type"].toInt() == 1)
        return cards::grant(
            r, userId, cards::boughtWithPoints(r, card, order["quantity"].toInt(), text(order["order_id"])));
    cards::grant(r, userId,
                 {{"order_id", order["order_id"]},
                  {"score_goods_name", card["name"]},
                  {"score_goods_id", card["id"]},
                  {"score_goods_img", card["money_img_simple_url"]},
                  {"order_money", order["order_money"]},
                  {"quantity", text(order["quantity"])},
                  {"order_type", "money"},
                  {"total_time", card["total_time"]}});
}

/// What a payment makes of the order: goods that ship wait for their delivery; anything else is done.
QJsonObject paid(const Request& r, const QJsonObject& order)
{
    if (!order.contains("address_id"))
        return {{"order_status", Completed}};
    return {{"order_status", AwaitingDelivery}, {"delivery", r.now().toSecsSinceEpoch() + DeliverySeconds}};
}

/// Completes the orders whose goods have arrived.
void deliverOrders(Table orders, const Request& r)
{
    const qint64 now = r.now().toSecsSinceEpoch();
    for (const QJsonValue& order : orders.all())
        if (order["order_status"].toInt() == AwaitingDelivery && order["delivery"].toInteger() <= now)
            orders.update("id", order["id"], {{"order_status", Completed}});
}

/// Cancels an unpaid order and gives back the points that it had taken as a deduction.
void cancelOrder(Request& r, const QJsonObject& order)
{
    orders(r).update("id", order["id"], {{"order_status", Cancelled}});
    const int points = order["deductible_score"].toString().toInt();
    if (points <= 0)
        return;
    balanceOf(r)["points"] = balanceOf(r).value("points").toInt() + points;
    addLedgerEntry(r, "A", points, "取消订单退还积分");
}

/// Lets the unpaid orders whose time is up lapse, and delivers those whose goods have arrived.
void lapseOrders(Request& r)
{
    deliverOrders(orders(r), r);
    const qint64 now = r.now().toSecsSinceEpoch();
    for (const QJsonValue& order : orders(r).all())
        if (order["order_status"].toInt() == Unpaid && order["deadline"].toInteger() <= now)
            cancelOrder(r, order.toObject());
}

QJsonObject orderOf(Request& r, const QString& rowId)
{
    lapseOrders(r);
    const QJsonObject order = orders(r).find("id", rowId);
    if (order.isEmpty())
        throw refuse("订单不存在");
    return order;
}

/// What a points order hands out: a coupon code or a card with its password.
QJsonArray cardsFor(Request& r, int proType)
{
    const QString serial = r.nextId();
    if (proType == 4)
        return {QJsonObject{{"card_word", "QH" + serial + "8K2M"}}};
    if (proType == 5)
        return {QJsonObject{{"card_num", "6201" + serial + "0037"}, {"password", "73" + serial + "15"}}};
    return {};
}

/// The order's record for the payment pages.
QJsonObject orderDto(const QJsonObject& order)
{
    return {{"order_id", order["order_id"]},
            {"order_money", order["order_money"]},
            {"order_status", order["order_status"]},
            {"order_type", order["detail_type"].toInt() == 1 ? 1 : 0},
            {"pro_type", order["pro_type"]},
            {"score_goods_id", order["score_goods_id"]},
            {"score_goods_name", order["name"]},
            {"score_goods_img", order["img_url"]},
            {"score_goods_price", order["score_goods_price"]},
            {"score_goods_score", order["score_goods_score"]},
            {"quantity", order["quantity"]},
            {"create_time", order["order_time"]},
            {"is_cancel", 0},
            {"is_used", 0},
            {"refund_status", 0},
            {"total_time", 0}};
}

/// 1 a speed-up card, 2 and 3 other goods, 4 a coupon code, 5 a card with its password.
int proTypeOf(const QJsonObject& goods)
{
    const int category = goods["category"].toInt();
    return category >= 1 && category <= 5 ? category : 2;
}

QJsonObject newOrder(Request& r, const QJsonObject& goods, int quantity)
{
    QJsonObject order{{"id", r.nextId()},
                      {"order_id", r.orderNumber()},
                      {"score_goods_id", goods["id"]},
                      {"name", goods["name"]},
                      {"img_url", goods["small_img_url"]},
                      {"quantity", quantity},
                      {"score_goods_price", goods["money"]},
                      {"score_goods_score", goods["score"]},
                      {"pro_type", proTypeOf(goods)},
                      {"order_time", r.timestamp()},
                      {"validity_time", r.now().addDays(30).toString("yyyy-MM-dd")}};
    if (goods["category"].toInt() == 3) {
        const QJsonObject address = addresses(r).find("id", r["address_id"]);
        if (address.isEmpty())
            throw refuse("请填写地址信息", "20022");
        order["address_id"] = address["id"];
        order["user_name"] = address["name"];
        for (const QString key : {"msisdn", "province", "city", "area", "street"})
            order[key] = address[key];
    }
    return order;
}

int quantityOf(const Request& r)
{
    const int quantity = r.number("quantity", 0);
    if (quantity < 1 || quantity > 99)
        throw refuse("购买数量有误");
    return quantity;
}

void checkStock(const QJsonObject& goods, int quantity)
{
    if (goods["is_added"].toInt() != 0)
        throw refuse("该商品已下架", "20020");
    if (goods["stock"].toInt() < quantity || goods["restraint_end"].toBool())
        throw refuse("库存不足", "20021");
}

QJsonObject rowOf(const QJsonObject& order)
{
    QJsonObject row = order;
    row["type"] = order["detail_type"].toInt() == 1 ? 2 : 1;
    return row;
}

QJsonObject detailOf(Request& r, const QJsonObject& order)
{
    QJsonObject detail = order;
    detail["type"] = order["detail_type"];
    detail["score_goods_name"] = order["name"];
    detail["score_goods_img"] = order["img_url"];
    const qint64 left = order["deadline"].toInteger() - r.now().toSecsSinceEpoch();
    detail["surplus_time"] =
        order["order_status"].toInt() == Unpaid ? QString::number(std::max<qint64>(left, 0)) : "0";
    return detail;
}

const Topic mall([](Server& server) {
    server.serve("V2.0/scoreStore/findGoodsCategory.json", "mall/categories.json");
    server.on("V2.0/banner/ios/Integral_mall_banner.json", [](Request& r) {
        return ok(QJsonObject{{"banner", r.data("mall/banners.json")["mall"]}});
    });
    server.on("V2.0/banner/ios/big_store_banner.json", [](Request& r) {
        return ok(QJsonObject{{"banner", r.data("mall/banners.json")["big"]}});
    });
    server.on("V2.0/scoreStore/findGoodsList.json", [](Request& r) {
        if (r.has("type"))
            return ok(where(allGoods(r), "category_id", r["type"]));
        return ok(slice(allGoods(r), 0, 6));
    });
    server.on("V2.0/scoreStore/findGoodsById.json", [](Request& r) { return ok(goodsOf(r, r["id"])); });

    server.on("V2.0/scoreStore/findReceiptAddress.json", [](Request& r) { return ok(addresses(r).all()); });
    server.on("V2.0/scoreStore/findSimgleAddress.json", [](Request& r) {
        QJsonObject address = defaultAddress(r);
        address["has_address"] = !address.isEmpty();
        return ok(address);
    });
    server.on("V2.0/scoreStore/addAddress.json", [](Request& r) {
        QJsonObject address = addressForm(r);
        address["id"] = r.nextId().toInt();
        address["is_default_address"] = addresses(r).all().isEmpty() ? 1 : 0;
        addresses(r).append(address);
        return ok();
    });
    server.on("V2.0/scoreStore/updateAddress.json", [](Request& r) {
        if (!addresses(r).update("id", r["id"], addressForm(r)))
            return refuse("地址不存在");
        return ok();
    });
    server.on("V2.0/scoreStore/delAddress.json", [](Request& r) {
        const bool wasDefault = defaultAddress(r).value("id").toVariant().toString() == r["id"];
        if (!addresses(r).remove("id", r["id"]))
            return refuse("地址不存在");
        const QJsonArray rest = addresses(r).all();
        if (wasDefault && !rest.isEmpty())
            addresses(r).update("id", rest.first()["id"], {{"is_default_address", 1}});
        return ok();
    });

    server.on("V2.0/scoreStore/confirmOrder.json", [](Request& r) {
        const QJsonObject goods = goodsOf(r, r["id"]);
        return ok(QJsonObject{{"name", goods["name"]},
                              {"goods_money", goods["money"]},
                              {"goods_score", goods["score"]},
                              {"user_score", balanceOf(r).value("points")},
                              {"deductible_score", goods["deductible_score"]},
                              {"deductible_money", goods["deductible_money"]},
                              {"category", goods["category"]}});
    });
    server.on("V2.0/scoreStore/submitOrder.json", [](Request& r) {
        r.user();
        const QJsonObject goods = goodsOf(r, r["goods_id"]);
        const int quantity = quantityOf(r);
        checkStock(goods, quantity);
        QJsonObject order = newOrder(r, goods, quantity);
        const qint64 price = centsOf(goods["money"]) * quantity;
        qint64 deducted = 0;
        int points = 0;
        if (r["is_deduction"] == "1") {
            points = goods["deductible_score"].toInt();
            if (balanceOf(r).value("points").toInt() < points)
                throw refuse("积分不足", "20023");
            deducted = std::min(centsOf(goods["deductible_money"]), price);
            balanceOf(r)["points"] = balanceOf(r).value("points").toInt() - points;
            addLedgerEntry(r, "B", points, goods["name"].toString(), goods["img_url"].toString());
        }
        const qint64 due = price - deducted;
        order["detail_type"] = deducted > 0 ? 3 : 2;
        order["deductible_score"] = QString::number(points);
        order["deductible_money"] = yuan(deducted);
        order["total_price"] = yuan(price);
        order["order_money"] = yuan(due);
        order["deadline"] = r.now().toSecsSinceEpoch() + PaySeconds;
        order = due == 0 ? merged(order, paid(r, order)) : merged(order, {{"order_status", Unpaid}});
        keepOrder(r, order);
        return ok(QJsonObject{{"goods_name", goods["name"]},
                              {"goods_summary", goods["commodity_explanation"]},
                              {"order_id", order["order_id"]},
                              {"total_price", yuan(due)},
                              {"orderDTO", orderDto(order)}});
    });
    server.on("V2.0/scoreStore/convert_success.json", [](Request& r) {
        r.user();
        const QJsonObject goods = goodsOf(r, r["goods_id"]);
        const int quantity = quantityOf(r);
        checkStock(goods, quantity);
        if (goods["type"].toInt() != 2)
            throw refuse("该商品不能用积分兑换");
        const int points = goods["score"].toInt() * quantity;
        if (balanceOf(r).value("points").toInt() < points)
            throw refuse("积分不足", "20023");
        QJsonObject order = newOrder(r, goods, quantity);
        balanceOf(r)["points"] = balanceOf(r).value("points").toInt() - points;
        addLedgerEntry(r, "B", points, goods["name"].toString(), goods["img_url"].toString());
        const QJsonArray cards = cardsFor(r, order["pro_type"].toInt());
        order["detail_type"] = 1;
        order["order_score"] = QString::number(points);
        order["order_money"] = "0.00";
        order = merged(order, paid(r, order));
        order["cardList"] = cards;
        keepOrder(r, order);
        handOverCard(r, r.userId(), order);
        return ok(QJsonObject{{"score", QString::number(points)},
                              {"time", order["validity_time"]},
                              {"list", cards},
                              {"pro_type", order["pro_type"]},
                              {"orderDTO", orderDto(order)}});
    });

    server.on("V2.0/scoreStore/myOrderList.json", [](Request& r) {
        lapseOrders(r);
        QJsonArray rows;
        const bool unpaid = r["type"] == "2";
        for (const QJsonValue& order : orders(r).all())
            if ((order["order_status"].toInt() == Unpaid) == unpaid)
                rows.append(rowOf(order.toObject()));
        return ok(r.page(rows, "pageNo", "pageSize"));
    });
    server.on("V2.0/scoreStore/orderInfo.json",
              [](Request& r) { return ok(detailOf(r, orderOf(r, r["id"]))); });
    server.on("V2.0/scoreStore/cancelOrder.json", [](Request& r) {
        const QJsonObject order = orderOf(r, r["id"]);
        if (order["order_status"].toInt() != Unpaid)
            return refuse("订单已无法取消");
        cancelOrder(r, order);
        return ok();
    });

    server.on("V2.0/scoreStore/payWay.json", [](Request& r) {
        const QJsonObject order = find(orders(r).all(), "order_id", r["order_id"]);
        const qint64 left = order["deadline"].toInteger() - r.now().toSecsSinceEpoch();
        const QString surplus = QString::number(std::max<qint64>(left, 0));
        const QString rest = yuan(balanceOf(r).value("wallet_cents").toInteger());
        return ok(QJsonArray{
            QJsonObject{{"id", 3},
                        {"pay_name", "余额支付"},
                        {"desc", "钱包余额" + rest + "元"},
                        {"img_url", r.address() + "/pictures/icon/account_balance_wallet?color=FF7A45"},
                        {"pay_money", order["order_money"]},
                        {"surplus_time", surplus},
                        {"rest_money", rest}},
            QJsonObject{{"id", 1},
                        {"pay_name", "支付宝"},
                        {"desc", "推荐有支付宝账号的用户使用"},
                        {"img_url", r.address() + "/pictures/icon/payments?color=2F9BF0"},
                        {"pay_money", order["order_money"]},
                        {"surplus_time", surplus}},
            QJsonObject{{"id", 2},
                        {"pay_name", "银行卡支付"},
                        {"desc", "储蓄卡、信用卡均可"},
                        {"img_url", r.address() + "/pictures/icon/credit_card?color=E0533D"},
                        {"pay_money", order["order_money"]},
                        {"surplus_time", surplus}},
        });
    });
    server.on("V2.0/scoreStore/isEnoughBuy.json", [](Request& r) {
        const QJsonObject goods = goodsOf(r, r["goods_id"]);
        const QJsonObject order = find(orders(r).all(), "order_id", r["order_id"]);
        const bool enough =
            goods["is_added"].toInt() == 0 && goods["stock"].toInt() >= order["quantity"].toInt();
        return ok(QJsonObject{{"canBuy", enough},
                              {"mes", enough ? "" : "商品库存不足"},
                              {"zh_url", bank::paymentAddress(r, r["order_id"], order["order_money"])}});
    });
    server.on("V2.0/scoreStore/payByRest.json", [](Request& r) {
        lapseOrders(r);
        const QJsonObject order = find(orders(r).all(), "order_id", r["order_id"]);
        if (order.isEmpty() || order["order_status"].toInt() != Unpaid)
            return refuse("订单已失效");
        QJsonObject& balance = balanceOf(r);
        const qint64 due = centsOf(order["order_money"]);
        if (balance.value("wallet_cents").toInteger() < due)
            return refuse("余额不足", "20030");
        balance["wallet_cents"] = balance.value("wallet_cents").toInteger() - due;
        addBalanceFlow(r, "商城订单支付", -due);
        orders(r).update("id", order["id"], paid(r, order));
        handOverCard(r, r.userId(), order);
        return ok();
    });
});

} // namespace

bool mall::markPaid(Request& r, const QString& orderId)
{
    const QString owner = owners(r).value(orderId).toString();
    if (owner.isEmpty())
        return false;
    Table ownersOrders = r.table("mall/orders@" + owner);
    const QJsonObject order = ownersOrders.find("order_id", orderId);
    if (order.isEmpty() || order["order_status"].toInt() != Unpaid)
        return false;
    if (!ownersOrders.update("order_id", orderId, paid(r, order)))
        return false;
    handOverCard(r, owner, order);
    return true;
}

} // namespace sandbox
