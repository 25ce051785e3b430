#pragma once

#include "platform/view/View.h"

/// A banner, splash or interstitial of the outside advertising network. It fails to load, except that a
/// simulated device shows a labelled stand-in (unless the setting `device/ads` is "none").
class AdNetworkView : public View {
public:
    AdNetworkView(const Frame& frame, const QString& placeId);

    /// Followed by onShown or onFailed, never from inside this call.
    void start();

    Action onShown;
    Action onFailed;
    /// The network opens its own landing page; onDismissed follows when that closes, if this view still
    /// lives.
    Action onClicked;
    Action onDismissed;

private:
    void showStandIn();

    const QString placeId;
};
