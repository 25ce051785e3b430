#pragma once

#include "sandbox/server/Request.h"

namespace sandbox::cards {

/// Hands a paid, unused speed-up card to a user, as the mall does for one bought or exchanged there.
void grant(Request& r, const QString& userId, const QJsonObject& card);
/// Marks a card order paid, as a verified payment notice does; false for an order that is not waiting for
/// one.
bool markPaid(Request& r, const QString& orderId);

} // namespace sandbox::cards
