#pragma once

#include "routes/Routes.h"

namespace routes {

/// UQCardsController: the user's speed-up cards.
struct SpeedCards {};

/// UQVIPViewController: the user's membership cards and coupons.
struct MembershipCards {};

/// UQCreditsExchangeViewController: the cards that credits can buy.
struct CreditsExchange {
    QString credits;
};

} // namespace routes
