#pragma once

#include "api/frame/Callbacks.h"

/// Orders and the goods that the user owns. Success receives the whole reply, once it is granted, unless
/// noted.
namespace HTTPRequest {

void createOrder(const QString& amount, const QString& quantity, const QString& goodsId, OnReply success,
                 OnError failure);
void orderCanPay(const QString& orderId, OnReply success, OnError failure);
void refundOrder(const QString& orderId, OnReply success, OnError failure);
void cancelOrder(const QString& orderId, OnReply success, OnError failure);
/// Deletes several orders at once.
void newCancelOrder(const QString& ids, OnReply success, OnError failure);
void deleteOrder(const QString& orderId, OnReply success, OnError failure);

void getUserOrderList(const QString& orderStatus, const QString& isUsed, const QString& isCancelled,
                      int pageNo, int pageSize, OnReply success, OnError failure);
/// All of the user's goods, neither filtered nor paged.
void getUserOrderListCommodity(OnReply success, OnError failure);
/// One page of the user's goods.
void newGetUserOrderPro_type(const QString& productType, const QString& orderStatus,
                             const QString& isUsedOrCancelled, int pageNo, int pageSize, OnReply success,
                             OnError failure);
/// The number of the user's goods.
void newGetUSerOrderCountPro_type(const QString& productType, const QString& orderStatus,
                                  const QString& isUsedOrCancelled, Callback<int> success, OnError failure);

// A refusal of these two is an error with the reply's own code and message.

/// The order of a booked doctor; hands on the whole reply.
void getOrderByOrderId(const QString& orderId, OnReply success, OnError failure);
/// What the bank needs to take payment for an order; hands on `result`.
void cmbPayOrderId(const QString& orderId, OnReply success, OnError failure);

} // namespace HTTPRequest
