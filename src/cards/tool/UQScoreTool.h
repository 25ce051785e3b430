#pragma once

#include "api/CardCalls.h"
#include "platform/core/Callback.h"
#include "services/SpeedCardShop.h"

#include <QString>

/// Where the card screens are reached from elsewhere, and the use of a bought speed-up card.
/// `jumpShopCard` and `jumpIntegrationList` live with the page jumps, which lower layers use too.
namespace UQScoreTool {

/// Returns to the membership cards and coupons when they are on the main stack, else opens them for a
/// logged-in user.
void jumpScoreRecord();

/// Uses a bought speed-up card. In a partner hospital the server is asked whether its network runs fast
/// enough; where it does not, or outside a hospital, "当前网络情况，不适合用加速卡" asks first whether to go
/// on. `used` runs once the server has taken the use.
void requestDownRate(const QString& cardId, CardPayment payment, const Action& used = {});

/// What an order's `order_type` says the card was bought with.
CardPayment paymentOf(const QString& orderType);

} // namespace UQScoreTool
