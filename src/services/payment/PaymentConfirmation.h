#pragma once

#include "platform/core/Callback.h"

/// Whether the server holds an order as paid. The word of the payment client or of the bank's page is no
/// proof: a payment counts as done only once the server has the order as paid.
namespace PaymentConfirmation {

/// `paid` hears true once the server lists the order as paid, and false when after a few tries, a moment
/// apart, it still does not, or cannot be asked. The payment service may tell the server a little later than
/// it tells the application. An order without a number is never paid.
void mallOrder(const QString& orderId, Callback<bool> paid);
/// The same of a card order, in the user's paid cards.
void cardOrder(const QString& orderId, Callback<bool> paid);
/// The same of the stake of an early-bird issue. The server keeps no list of stakes: a stake is paid once the
/// server has the user in the running issue.
void earlyBirdStake(const QString& orderId, Callback<bool> paid);

} // namespace PaymentConfirmation
