#pragma once

#include "platform/view/View.h"

class UQWifiStateNewView;

/// Slides the Wi-Fi bar down over the dimmed home page. Hidden until it is opened.
class WifiDrawer : public View {
public:
    explicit WifiDrawer(const Frame& frame);

    /// False from the moment at which it begins to close.
    bool isOpen() const { return opened; }
    void open();
    void close(bool animated = true);

    void refereStatus();

private:
    void slideTo(qreal top, Action done = {});

    View* const bgWifiStateView;
    UQWifiStateNewView* const wifiStateView;
    bool opened = false;
};
