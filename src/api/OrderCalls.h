#pragma once

#include "api/frame/Callbacks.h"
#include "models/MallRecords.h"

/// Card orders and the goods that the user owns. A list hands on one record for each object in it.
namespace HTTPRequest {

/// Hands on the number of the new order.
void createOrder(const QString& amount, const QString& quantity, const QString& goodsId, OnText success,
                 OnError failure);
void orderCanPay(const QString& orderId, Action success, OnError failure);
void refundOrder(const QString& orderId, Action success, OnError failure);
void cancelOrder(const QString& orderId, Action success, OnError failure);
/// Deletes several orders at once.
void newCancelOrder(const QString& ids, Action success, OnError failure);
void deleteOrder(const QString& orderId, Action success, OnError failure);

void getUserOrderList(const QString& orderStatus, const QString& isUsed, const QString& isCancelled,
                      int pageNo, int pageSize, OnRecords<ZVOrderInfo> success, OnError failure);
/// All of the user's goods, neither filtered nor paged.
void getUserOrderListCommodity(OnRecords<ZVOrderInfo> success, OnError failure);
/// One page of the user's goods.
void newGetUserOrderPro_type(const QString& productType, const QString& orderStatus,
                             const QString& isUsedOrCancelled, int pageNo, int pageSize,
                             OnRecords<ZVOrderInfo> success, OnError failure);
/// The number of the user's goods.
void newGetUSerOrderCountPro_type(const QString& productType, const QString& orderStatus,
                                  const QString& isUsedOrCancelled, Callback<int> success, OnError failure);

// A refusal of these two is an error with the reply's own code and message.

/// The order of a booked doctor; hands on the whole reply.
void getOrderByOrderId(const QString& orderId, OnReply success, OnError failure);
/// What the bank needs to take payment for an order; hands on `result`.
void cmbPayOrderId(const QString& orderId, OnReply success, OnError failure);

} // namespace HTTPRequest
