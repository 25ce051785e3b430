#pragma once

#include "platform/clients/PaymentClient.h"

/// Hands a signed order to the Alipay client. The merchant is named by the settings keys/alipay_partner,
/// keys/alipay_seller and keys/alipay_private_key, and its page by partners/alipay_show.
namespace UQOrderAliPayTool {

struct Order {
    QString id;
    QString goodsName;
    QString goodsDescription;
    qint64 cents = 0;
    /// Where the payment service tells the operator that the order is paid.
    QString notifyUrl;
};

/// `callback` always runs, and never from inside this call. An order that cannot be signed has failed.
void aliPayByOrderId(const Order& order, Callback<const PaymentClient::Result&> callback);

} // namespace UQOrderAliPayTool
