#pragma once

#include "models/CardProductRecords.h"
#include "models/MallRecords.h"
#include "routes/Routes.h"

namespace routes {

/// UQCardsController: the user's speed-up cards.
struct SpeedCards {};

/// UQVIPViewController: the user's membership cards and coupons.
struct MembershipCards {};

/// ZVProductPayViewController: pays for a card order through the Alipay client.
struct CardOrderPay {
    ZVOrderInfo orderInfo;
};

/// UQCreditsExchangeViewController: the cards that credits can buy.
struct CreditsExchange {
    QString credits;
};

/// ZVProductDetailViewController: what a card is and what it costs, with the way to buy it.
struct CardProductDetail {
    QString productId;
};

/// ZVProductConfirmViewController: how many of a card to order.
struct CardOrderConfirm {
    ProductInfo product;
};

} // namespace routes
