/// The hospital Wi-Fi panel.
#pragma once

#include "platform/view/View.h"

class UQLocalHispitalServiceView;
class UQWifiNetTopView;
struct ZVUserNetInfo;

/// The hospital Wi-Fi panel: the speed-up header over the hospital's services. It sets its own height.
class UQWifiNetDriftingView : public View {
public:
    explicit UQWifiNetDriftingView(const Frame& frame);

    /// Loads the services and the user's speed-up status.
    void getUserSpeedStatus();

    // Two ways into the points mall: for a speed membership, and to exchange points.
    void jfcjBtnClick();
    void cashBtnClick();

private:
    void layoutNote();
    void statusAnswered(const ZVUserNetInfo& status);
    void loginRefused();
    void openShop();

    UQWifiNetTopView* const uqWifiNetTopView;
    UQLocalHispitalServiceView* const serviceView;
};
