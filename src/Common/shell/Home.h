#pragma once

#include "Common/shell/Provider.h"

#include <QJsonObject>

namespace shell {

/// The home page.
class Home {
public:
    virtual ~Home() = default;

    virtual void requestData() {}
    /// The reload after the application has come back to the front.
    virtual void jumpAppRequestData() {}

    /// Works the network prompt out afresh from the network state and the last online check.
    virtual void reloadNetStatusPrompt() {}
    /// Shows the prompt that the Wi-Fi manager has chosen: {"type", "title"}.
    virtual void reloadNetStatusPrompt(const QJsonObject& /*prompt*/) {}

    /// Refreshes the open Wi-Fi bar a second from now, as after a login or a logout.
    virtual void reFreshWifiView() {}
    /// Refreshes the Wi-Fi bar at once.
    virtual void ftWifiStatusRefresh() {}
    /// Opens the Wi-Fi bar, or closes it when it is open.
    virtual void rightBtnClick() {}
    virtual bool wifiStateViewHashidden() const { return true; }

    /// Whether the pop-up advertisement is on screen.
    virtual bool interstitialHasShow() const { return false; }
    /// Shows a pop-up advertisement that was held back.
    virtual void showCachePop() {}

    /// Shows the first-run department window again; false when it is gone.
    virtual bool hideSeleWindow() { return false; }
};

inline Home& home()
{
    return provider<Home>();
}

} // namespace shell
