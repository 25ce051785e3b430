#pragma once

namespace UQScoreTool {

/// Shows the shop's speed-up cards, returning to the shop when it is open already.
void jumpShopCard();

} // namespace UQScoreTool
