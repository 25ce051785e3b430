#include "api/OrderCalls.h"

#include "Common/json/Readers.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

Fields ownOrder(const QString& orderId)
{
    return {common::user, {"order_id", orderId}};
}

Fields ownGoods(const QString& productType, const QString& orderStatus, const QString& isUsedOrCancelled)
{
    return {common::user,
            {"pro_type", productType},
            {"order_status", orderStatus},
            {"is_used_cancel", isUsedOrCancelled}};
}

/// The rows of an order list.
void orderRows(const Call& call, OnRecords<ZVOrderInfo> success, OnError failure)
{
    call.read(objectRecordsFrom<ZVOrderInfo>, std::move(success), std::move(failure));
}

} // namespace

void HTTPRequest::createOrder(const QString& amount, const QString& quantity, const QString& goodsId,
                              OnText success, OnError failure)
{
    post(Change, Base::User, "score/create_order_nouse.html",
         {common::user,
          {"ap_sn", Current::Serial},
          {"fap_sn", Current::Serial},
          {"order_money", amount},
          {"quantity", quantity},
          {"score_goods_id", goodsId},
          common::deviceId,
          common::platformOs,
          common::mac})
        .read(textOf, success, failure);
}

void HTTPRequest::orderCanPay(const QString& orderId, Action success, OnError failure)
{
    post(Read, Base::User, "score/order_can_pay.html", ownOrder(orderId)).done(success, failure);
}

void HTTPRequest::refundOrder(const QString& orderId, Action success, OnError failure)
{
    post(Change, Base::User, "user/refund_order.html", ownOrder(orderId)).done(success, failure);
}

void HTTPRequest::cancelOrder(const QString& orderId, Action success, OnError failure)
{
    post(Change, Base::User, "user/cancel_order.html").query(ownOrder(orderId)).done(success, failure);
}

void HTTPRequest::newCancelOrder(const QString& ids, Action success, OnError failure)
{
    post(Change, Base::User, "user/del_order_score", {common::user, {"ids", ids}}).done(success, failure);
}

void HTTPRequest::deleteOrder(const QString& orderId, Action success, OnError failure)
{
    post(Change, Base::User, "user/del_order.html").query(ownOrder(orderId)).done(success, failure);
}

void HTTPRequest::getUserOrderList(const QString& orderStatus, const QString& isUsed,
                                   const QString& isCancelled, int pageNo, int pageSize,
                                   OnRecords<ZVOrderInfo> success, OnError failure)
{
    orderRows(post(Read, Base::User, "user/user_order_list.html",
                   {{"order_status", orderStatus},
                    {"pageno", pageNo},
                    {"pagesize", pageSize},
                    {"is_used", isUsed},
                    {"is_cancel", isCancelled},
                    common::user}),
              success, failure);
}

void HTTPRequest::getUserOrderListCommodity(OnRecords<ZVOrderInfo> success, OnError failure)
{
    orderRows(post(Read, Base::User, "user/get_my_goods", {common::user}), success, failure);
}

void HTTPRequest::newGetUserOrderPro_type(const QString& productType, const QString& orderStatus,
                                          const QString& isUsedOrCancelled, int pageNo, int pageSize,
                                          OnRecords<ZVOrderInfo> success, OnError failure)
{
    orderRows(
        post(Read, Base::User, "user/get_my_goods", ownGoods(productType, orderStatus, isUsedOrCancelled))
            .with({{"pageno", pageNo}, {"pagesize", pageSize}}),
        success, failure);
}

void HTTPRequest::newGetUSerOrderCountPro_type(const QString& productType, const QString& orderStatus,
                                               const QString& isUsedOrCancelled, Callback<int> success,
                                               OnError failure)
{
    post(Read, Base::User, "user/get_my_goods_count", ownGoods(productType, orderStatus, isUsedOrCancelled))
        .read(intOf, success, failure);
}

void HTTPRequest::getOrderByOrderId(const QString& orderId, OnReply success, OnError failure)
{
    get(Read, Base::UserTest, "yueYisheng/getYueYishengInfo.json", {{"id", orderId}})
        .refusal(serverMessageAndCode)
        .reply(success, failure);
}

void HTTPRequest::cmbPayOrderId(const QString& orderId, OnReply success, OnError failure)
{
    get(Change, Base::Main, "scoreStore/goto_pay.json", {{"order_id", orderId}, {"pay_way", "2"}})
        .refusal(serverMessageAndCode)
        .result(success, failure);
}
