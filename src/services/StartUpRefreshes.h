#pragma once

/// What the application fetches ahead of need, at start-up and when it comes back to the front.
namespace PublicConfig {

/// Refreshes the splash advertisements under CacheKey::OpenScreenAds, in UQAdvModel's archived form.
/// A list that begins with a picture of the operator's own is stored only once that picture is at hand.
void getLotteryActivity();
/// Values of isPlayState().
inline constexpr int TvGatewayUnavailable = 1;
inline constexpr int TvGatewayLive = 3;

/// Refreshes isPlayState().
void getPPTIsPlayState();
/// The hospital TV gateway's state, as the server last reported it; 0 until it has answered.
int isPlayState();

} // namespace PublicConfig
