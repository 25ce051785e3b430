#pragma once

/// When the two alerts of the hospital's Wi-Fi, this real-name notice and the one that asks to follow the
/// hospital's WeChat account, may show. One for the run, as `shared<WifiAlerts>()`.
struct WifiAlerts {
    /// The network changed since an alert was last considered.
    bool netIsChange = false;
    /// An alert may be shown.
    bool needShowLogin = false;
    /// Neither alert is open.
    bool alertIsClosed = false;
};

namespace PublicConfig {

/// Tells a visitor on the hospital's Wi-Fi that it takes a login: once after each change of network, and
/// never over the home page, which has its own prompt.
void showNeedLoginAlert();
/// Takes that alert away, when it is open.
void hideNeedLoginAlert();

} // namespace PublicConfig
