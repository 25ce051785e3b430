#include "sandbox/cards/Cards.h"
#include "sandbox/server/Server.h"
#include "sandbox/wifi/SpeedService.h"

namespace sandbox {
namespace {

// The cards that a user owns, as orders: `pro_type` 1 a speed-up card, `order_status` 1 paid, `is_used` 1
// used. Nobody holds one until /sandbox/cards gives one to the account of `phone`, or the mall sells one.

Table goodsOf(Request& r, const QString& userId)
{
    return r.table("cards/goods@" + userId);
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

const Topic cards([](Server& server) {
    server.on("sandbox/cards", [](Request& r) {
        const QString userId = text(r.accounts().withPhone(orDefault(r["phone"], "13800138000"))["userid"]);
        if (userId.isEmpty())
            return refuse("没有这个账号");
        const QString orderId = orDefault(r["order_id"], r.nextId());
        owners(r)[orderId] = userId;
        return ok(goodsOf(r, userId).append(
            {{"order_id", orderId},
             {"pro_type", orDefault(r["pro_type"], "1")},
             {"score_goods_name", orDefault(r["name"], "2小时加速卡")},
             {"score_goods_id", "9001"},
             {"score_goods_img",
              r.address() + "/pictures/banner/speedcard?w=144&h=76&icon=bolt&color=339ee2"},
             {"order_money", orDefault(r["money"], "2.00")},
             {"quantity", "1"},
             {"order_status", orDefault(r["order_status"], "1")},
             {"order_type", "money"},
             {"is_used", "0"},
             {"is_cancel", "0"},
             {"total_time", 120},
             {"create_time", r.timestamp()}}));
    });
    server.on("V2.0/user/get_my_goods_count",
              [](Request& r) { return ok(QString::number(owned(r).size())); });
    server.on("V2.0/user/get_my_goods",
              [](Request& r) { return ok(r.page(owned(r), "pageno", "pagesize")); });
    server.on("V2.0/score/goods_list.html",
              [](Request& r) { return ok(r.page(r.list("cards/products.json"), "pageno", "pagesize")); });
    server.on("V2.0/score/create_order_nouse.html", [](Request& r) {
        const QJsonObject product = find(r.list("cards/products.json"), "id", r["score_goods_id"]);
        if (product.isEmpty())
            return refuse("没有这种卡");
        const int quantity = r["quantity"].toInt();
        if (quantity < 1)
            return refuse("购买数量有误");
        const QString id = r.nextId();
        kept(r, r.userId(),
             {{"order_id", id},
              {"pro_type", "1"},
              {"score_goods_name", product["name"]},
              {"score_goods_id", product["id"]},
              {"score_goods_img", product["money_img_simple_url"]},
              {"order_money", r["order_money"]},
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
