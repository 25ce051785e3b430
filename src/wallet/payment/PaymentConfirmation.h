#pragma once

#include "platform/core/Callback.h"

/// Whether the server holds an order as paid. The word of the payment client or of the bank's page is no
/// proof: a payment counts as done only once the server lists its order as paid.
namespace PaymentConfirmation {

/// `paid` hears true once the server lists the order as paid, and false when after a few tries, a moment
/// apart, it still does not, or cannot be asked. The payment service may tell the server a little later than
/// it tells the application.
void mallOrder(const QString& orderId, Callback<bool> paid);
/// The same of a card order.
void cardOrder(const QString& orderId, Callback<bool> paid);

} // namespace PaymentConfirmation
