#pragma once

#include "platform/view/View.h"

/// An interstitial of the advertising network: it covers the window for six seconds.
/// Setting: keys/ad_network_home_interstitial, the place's id.
class HomeInterstitial : public QObject {
public:
    /// Replaces the one on show.
    void load();
    bool hasShow() const { return interstitialBackView && !interstitialBackView->isHidden(); }

private:
    void presented();
    void clicked();
    void closeInterstitial();

    QPointer<View> interstitialBackView;
    Timer lifetime;
};
