#pragma once

#include "models/MallRecords.h"
#include "routes/Routes.h"

#include <optional>

namespace routes {

/// MyWalletController.
struct Wallet {};

/// UQTakeCashViewController.
struct Withdraw {};

/// MyCouponController: the health-money exchange cards.
struct HealthMoneyCards {
    /// Runs after a card was used.
    Action freshData;
};

/// UQOnlinePayController: pays for a mall order.
struct OnlinePay {
    QString orderId;
    QString goodsId;
    QString goodsName;
    qint64 totalCents = 0;
    /// The server's records of the order, for the result page.
    UQVIPModel vipInfo;
    UQOrderResultForPoints pointResult;
};

/// What the server has not confirmed of an order or of its payment, told in place of a result.
struct Unconfirmed {
    QString title;
    QString note;
    QString orderId;
};

/// How an order was paid, as the result page tells it.
struct Paid {
    QString payName;
    /// In yuan, as it was charged.
    QString amount;
    QString orderId;
};

/// UQPayResultController.
struct PayResult {
    /// None when the payment failed.
    std::optional<Paid> payment;
    UQVIPModel vipInfo;
    /// None when the server sent no record of what points bought.
    std::optional<UQOrderResultForPoints> pointResult;
    QString pointsNum;
    bool isPayWithPoints = false;
    bool isAllPayWithPoints = false;
    bool isSuccess = false;
    bool isFromYiYuanDuoBao = false;
    /// Neither success nor failure: the page says what is not known, and leads to the user's orders.
    std::optional<Unconfirmed> unconfirmed;
};

} // namespace routes
