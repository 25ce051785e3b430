#pragma once

namespace PublicConfig {

/// Tells a visitor on the hospital's Wi-Fi that it takes a login: once after each change of network, and
/// never over the home page, which has its own prompt.
void showNeedLoginAlert();
/// Takes that alert away, when it is open.
void hideNeedLoginAlert();

} // namespace PublicConfig
