/// The Wi-Fi bar that slides down over the home page.
#pragma once

#include "Common/shell/NetworkState.h"
#include "platform/view/View.h"

class UQOtherNetView;
class UQWifiNetDriftingView;

/// The bar that slides down over the home page: the hospital Wi-Fi panel, or the card for any other network.
///
/// It starts hidden. Showing it makes the status bar dark, and hiding it posts WifiStateHideState. A tap
/// beside its contents, or a swipe upwards, asks the home page to close it.
class UQWifiStateNewView : public View {
public:
    explicit UQWifiStateNewView(const Frame& frame);

    /// Brings the bar up to date with the network and the user.
    void refereStatus();

    // A mark for a prompt that shows once a day.
    static void setTodayIsShowPrompt();
    static bool todayGetDataShowPrompt();

    void setVisible(bool visible) override;
    bool wantsDrag(const Drag& drag) const override;
    void dragEnded(const Drag& drag) override;

private:
    void updateBystyle(NetworkState state);
    void showOtherNetwork();
    void doHeWifiStatus();
    void introduceSpeedUp();

    UQOtherNetView* otherNetView = nullptr;
    UQWifiNetDriftingView* wifiNetDriftingView = nullptr;
};
