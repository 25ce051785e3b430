#include "sandbox/cards/Cards.h"
#include "sandbox/points/Balance.h"
#include "sandbox/points/Ledger.h"
#include "sandbox/server/Server.h"
#include "sandbox/wifi/SpeedService.h"

#include <cmath>

namespace sandbox {
namespace {

// The cards that a user owns, as orders: `pro_type` 1 a speed-up card, `order_status` 1 paid, `is_used` 1
// used, `order_type` "score" where points paid for it. Only the sample account has a past here; anybody else
// holds none until /sandbox/cards gives one to the account of `phone`, or one is bought.

Table goodsOf(Request& r, const QString& userId)
{
    const bool hasPast = Accounts::hasSampleHistory(r.accounts().withId(userId));
    return r.table("cards/goods@" + userId, hasPast ? "cards/sample-cards.json" : "");
}

Table goodsOf(Request& r)
{
    return goodsOf(r, r.userId());
}

/// Whose card order it is, for a payment notice that names no user.
QJsonObject& owners(Request& r)
{
    return r.state("cards/order-owners");
}

QJsonObject kept(Request& r, const QString& userId, const QJsonObject& order)
{
    owners(r)[order["order_id"].toString()] = userId;
    return goodsOf(r, userId).prepend(order);
}

QString field(const QJsonObject& row, const QString& key)
{
    return row.value(key).toVariant().toString();
}

bool matches(const QJsonObject& card, Request& r)
{
    for (const char* key : {"pro_type", "order_status"})
        if (!r[key].isEmpty() && field(card, key) != r[key])
            return false;
    const QString usedOrCancelled = r["is_used_cancel"];
    return usedOrCancelled.isEmpty() || field(card, "is_used") == usedOrCancelled;
}

QJsonArray owned(Request& r)
{
    QJsonArray found;
    for (const QJsonValue& card : goodsOf(r).all())
        if (matches(card.toObject(), r))
            found.append(card);
    return found;
}

QJsonObject usableCard(Request& r)
{
    const QJsonObject card = goodsOf(r).find("order_id", r["id"]);
    if (card.isEmpty())
        throw refuse("没有找到这张卡");
    if (field(card, "is_used") == "1")
        throw refuse("这张卡已经用过了");
    if (field(card, "order_status") != "1")
        throw refuse("这张卡还没有付款");
    return card;
}

/// The speed-up time that an order of cards gives. A card without a time of its own is a membership, which
/// speeds the network up for a month.
qint64 minutesOf(const QJsonObject& order)
{
    const qint64 minutes = order.value("total_time").toVariant().toLongLong();
    const qint64 quantity = std::max<qint64>(1, order.value("quantity").toVariant().toLongLong());
    return quantity * (minutes > 0 ? minutes : 30 * 24 * 60);
}

QString orDefault(const QString& value, const QString& otherwise)
{
    return value.isEmpty() ? otherwise : value;
}

/// Cents of an amount of yuan, or -1 for what is none.
qint64 centsOf(const QJsonValue& money)
{
    bool isNumber = false;
    const double yuan = text(money).toDouble(&isNumber);
    return isNumber && std::isfinite(yuan) && yuan >= 0 ? std::llround(yuan * 100) : -1;
}

QString yuan(qint64 cents)
{
    return QString::number(cents / 100.0, 'f', 2);
}

/// Whether a card is sold for "score" (points), for "money", or, for no kind, at all.
bool soldFor(const QJsonObject& card, const QString& payType)
{
    if (payType == "score")
        return card["score"].toInt() > 0;
    if (payType == "money")
        return centsOf(card["money"]) > 0;
    return true;
}

const Topic cards([](Server& server) {
    server.on("sandbox/cards", [](Request& r) {
        const QString userId = text(r.accounts().withPhone(orDefault(r["phone"], "13800138000"))["userid"]);
        if (userId.isEmpty())
            return refuse("没有这个账号");
        const QJsonObject card = cards::inCatalogue(r, orDefault(r["goods_id"], "110"));
        if (card.isEmpty())
            return refuse("没有这种卡");
        const QString orderId = orDefault(r["order_id"], r.orderNumber());
        owners(r)[orderId] = userId;
        return ok(goodsOf(r, userId).append({{"order_id", orderId},
                                             {"pro_type", orDefault(r["pro_type"], "1")},
                                             {"score_goods_name", orDefault(r["name"], text(card["name"]))},
                                             {"score_goods_id", card["id"]},
                                             {"score_goods_img", card["money_img_simple_url"]},
                                             {"order_money", orDefault(r["money"], text(card["money"]))},
                                             {"quantity", "1"},
                                             {"order_status", orDefault(r["order_status"], "1")},
                                             {"order_type", "money"},
                                             {"is_used", "0"},
                                             {"is_cancel", "0"},
                                             {"total_time", card["total_time"]},
                                             {"create_time", r.timestamp()}}));
    });
    server.on("V2.0/user/get_my_goods_count",
              [](Request& r) { return ok(QString::number(owned(r).size())); });
    server.on("V2.0/user/get_my_goods",
              [](Request& r) { return ok(r.page(owned(r), "pageno", "pagesize")); });
    server.on("V2.0/score/goods_list.html", [](Request& r) {
        QJsonArray offered;
        // "01" the speed-up cards, "02" the TV cards, of which there are none.
        if (r["pro_type"].isEmpty() || r["pro_type"] == "01")
            for (const QJsonValue& card : cards::catalogue(r))
                if (soldFor(card.toObject(), r["pay_type"]))
                    offered.append(card);
        return ok(r.page(offered, "pageno", "pagesize"));
    });
    server.on("V2.0/score/goods_detail.html", [](Request& r) {
        const QJsonObject card = cards::inCatalogue(r, r["id"]);
        if (card.isEmpty())
            return refuse("没有这种卡");
        return ok(card);
    });
    server.on("V2.0/score/score_exchange_nouse.html", [](Request& r) {
        const QJsonObject card = cards::inCatalogue(r, r["goods_id"]);
        if (card.isEmpty())
            return refuse("没有这种卡");
        const int points = card["score"].toInt();
        if (points <= 0)
            return refuse("这种卡不能用积分兑换");
        QJsonObject& balance = balanceOf(r);
        const int held = balance.value("points").toInt();
        if (held < points)
            return refuse(QString("积分不足：需要%1积分，你现有%2积分").arg(points).arg(held));
        balance["points"] = held - points;
        addLedgerEntry(r, "B", points, text(card["name"]), text(card["img_simple_url"]));
        const QJsonObject order = kept(r, r.userId(), cards::boughtWithPoints(r, card, 1, r.orderNumber()));
        return ok(
            QJsonObject{{"order_id", order["order_id"]}, {"score", points}, {"credits", held - points}});
    });
    server.on("V2.0/score/create_order_nouse.html", [](Request& r) {
        const QJsonObject product = cards::inCatalogue(r, r["score_goods_id"]);
        if (product.isEmpty())
            return refuse("没有这种卡");
        const qint64 price = centsOf(product["money"]);
        if (price <= 0)
            return refuse("这种卡只能用积分兑换");
        const int quantity = r["quantity"].toInt();
        if (quantity < 1 || quantity > 99)
            return refuse("购买数量有误");
        // The order costs what the catalogue says, whatever the phone reckoned.
        if (centsOf(r["order_money"]) != price * quantity)
            return refuse("订单金额有误，请刷新后重试");
        const QString id = r.orderNumber();
        kept(r, r.userId(),
             {{"order_id", id},
              {"pro_type", "1"},
              {"score_goods_name", product["name"]},
              {"score_goods_id", product["id"]},
              {"score_goods_img", product["money_img_simple_url"]},
              {"order_money", yuan(price * quantity)},
              {"quantity", QString::number(quantity)},
              {"order_status", "0"},
              {"order_type", "money"},
              {"is_used", "0"},
              {"is_cancel", "0"},
              {"total_time", product["total_time"]},
              {"create_time", r.timestamp()}});
        return ok(id);
    });
    server.on("V2.0/user/cancel_order.html", [](Request& r) {
        const QJsonObject card = goodsOf(r).find("order_id", r["order_id"]);
        if (card.isEmpty() || field(card, "order_status") != "0")
            return refuse("订单无法取消");
        goodsOf(r).update("order_id", card.value("order_id"), {{"is_cancel", 12}});
        return ok();
    });
    server.on("V2.0/score/order_can_pay.html", [](Request& r) {
        const QJsonObject card = goodsOf(r).find("order_id", r["order_id"]);
        if (card.isEmpty())
            return refuse("订单不存在");
        if (field(card, "is_cancel") != "0")
            return refuse("订单已取消");
        return ok();
    });
    server.on("V2.0/score/can_use_goods.json", [](Request& r) {
        usableCard(r);
        return ok();
    });
    server.on("V2.0/score/getNetCallBack.json", [](Request& r) {
        const QJsonObject card = usableCard(r);
        goodsOf(r).update("order_id", card.value("order_id"),
                          {{"is_used", "1"}, {"modify_time", r.timestamp()}});
        addSpeedUpTime(r, r.userId(), minutesOf(card));
        return ok(QJsonObject(), {{"errorMsg", "加速卡已生效"}});
    });
});

} // namespace

QJsonArray cards::catalogue(const Request& r)
{
    return r.list("cards/products.json");
}

QJsonObject cards::inCatalogue(const Request& r, const QString& id)
{
    return find(catalogue(r), "id", id);
}

QJsonObject cards::boughtWithPoints(Request& r, const QJsonObject& card, int quantity, const QString& orderId)
{
    return {{"order_id", orderId},
            {"pro_type", "1"},
            {"score_goods_name", card["name"]},
            {"score_goods_id", card["id"]},
            {"score_goods_img", card["img_simple_url"]},
            {"score_goods_score", card["score"]},
            {"order_money", "0.00"},
            {"quantity", QString::number(quantity)},
            {"order_status", "1"},
            {"order_type", "score"},
            {"is_used", "0"},
            {"is_cancel", "0"},
            {"total_time", card["total_time"]},
            {"create_time", r.timestamp()}};
}

bool cards::markPaid(Request& r, const QString& orderId)
{
    const QString owner = owners(r).value(orderId).toString();
    if (owner.isEmpty())
        return false;
    const QJsonObject order = goodsOf(r, owner).find("order_id", orderId);
    if (order.isEmpty() || field(order, "order_status") != "0" || field(order, "is_cancel") != "0")
        return false;
    return goodsOf(r, owner).update("order_id", orderId,
                                    {{"order_status", "1"}, {"modify_time", r.timestamp()}});
}

void cards::grant(Request& r, const QString& userId, const QJsonObject& card)
{
    QJsonObject owned = card;
    owned["pro_type"] = "1";
    owned["order_status"] = "1";
    owned["is_used"] = "0";
    owned["is_cancel"] = "0";
    owned["create_time"] = r.timestamp();
    goodsOf(r, userId).prepend(owned);
}

} // namespace sandbox
