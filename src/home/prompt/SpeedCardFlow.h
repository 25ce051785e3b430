#pragma once

#include "platform/core/Callback.h"

/// Leads a user who wants a faster network to their speed-up cards, or to the shop when they have none.
class SpeedCardFlow : public QObject {
public:
    /// Asks for a login first. Nothing opens for a user whose speed-up is active already.
    void start();
    /// Counts the unused cards; a failure counts as none. `done` learns whether the count was refused, in
    /// which case the last one stands.
    void countCards(Callback<bool> done);
    bool hasCards() const { return cardCount > 0; }

private:
    void checkSpeed(bool animated);
    void openCards(bool animated);

    int cardCount = 0;
};
