#pragma once

/// What the application fetches ahead of need, at start-up and when it comes back to the front.
namespace PublicConfig {

/// Refreshes the splash advertisements under CacheKey::OpenScreenAds, in UQAdvModel's archived form.
/// A list that begins with a picture of the operator's own is stored only once that picture is at hand.
void getLotteryActivity();
/// Refreshes shell::State::isPlayState.
void getPPTIsPlayState();

} // namespace PublicConfig
