#pragma once

#include "platform/core/Callback.h"

/// The Alipay client. It is unavailable, except that on a simulated device the user picks the outcome.
namespace PaymentClient {

struct Result {
    enum Status { Failed = 4000, Cancelled = 6001, Paid = 9000 };

    int resultStatus = Failed;
    QString result; ///< for a paid order, its pairs followed by success="true"
    QString memo;   ///< for a failure, a reason to show
};

bool isAvailable();

/// Takes the signed order text: name="value" pairs joined by "&". `done` always runs, and never from
/// inside this call. A simulated payment is first posted to the order's notify_url, if that is on this
/// machine, as a form with out_trade_no, total_fee and trade_status=TRADE_SUCCESS, and the order as it was
/// signed: request_text, and request_sign in Base64.
void payOrder(const QString& signedOrder, Callback<const Result&> done);

/// The orders that a simulated device was handed in this run.
QStringList simulatedOrders();

/// The bank's secure keyboard for its web pages. Only a simulated device shows anything for it.
void showBankKeyboard();
void hideBankKeyboard();

} // namespace PaymentClient
