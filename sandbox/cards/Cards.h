#pragma once

#include "sandbox/server/Request.h"

namespace sandbox::cards {

/// The speed-up cards on sale, each at its one price: `score` points, or `money` yuan. The mall, the card
/// shop and the credits mall all sell these.
QJsonArray catalogue(const Request& r);
/// The card of the catalogue with this id, or an empty object.
QJsonObject inCatalogue(const Request& r, const QString& id);
/// The card order that an exchange of `quantity` cards for points makes, as the lists of cards show it.
QJsonObject boughtWithPoints(Request& r, const QJsonObject& card, int quantity, const QString& orderId);

/// Hands a paid, unused speed-up card to a user, as the mall does for one bought or exchanged there.
void grant(Request& r, const QString& userId, const QJsonObject& card);
/// Marks a card order paid, as a verified payment notice does; false for an order that is not waiting for
/// one.
bool markPaid(Request& r, const QString& orderId);

} // namespace sandbox::cards
