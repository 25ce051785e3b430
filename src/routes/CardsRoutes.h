#pragma once

#include "routes/Routes.h"

#include <QJsonObject>

namespace routes {

/// UQCardsController: the user's speed-up cards.
struct SpeedCards {};

/// UQVIPViewController: the user's membership cards and coupons.
struct MembershipCards {};

/// ZVProductPayViewController: pays for a card order through the Alipay client.
struct CardOrderPay {
    /// The card order as the server gives it: `order_id`, `order_money`, `quantity`, `score_goods_name`...
    QJsonObject orderInfo;
};

/// UQCreditsExchangeViewController: the cards that credits can buy.
struct CreditsExchange {
    QString credits;
};

/// ZVProductConfirmViewController: how many of a card to order.
struct CardOrderConfirm {
    /// The product as the list gives it: `id`, `name`, `money`, `money_img_simple_url`, `pay_desc`,
    /// `total_time`.
    QJsonObject product;
};

} // namespace routes
