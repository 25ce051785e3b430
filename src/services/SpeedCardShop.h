#pragma once

namespace UQScoreTool {

/// Shows the shop's speed-up cards, returning to the shop when it is open already.
void jumpShopCard();
/// The same for the points shop's front page.
void jumpIntegrationList();

} // namespace UQScoreTool
