#pragma once

/// Whether the home page's hint at the Wi-Fi bar is due: the run has begun, or the network has changed, since
/// it last showed. One for the run, as `shared<HomeWifiHint>()`.
class HomeWifiHint {
public:
    /// The run has begun, or the network has changed.
    void renew() { due = true; }
    bool isDue() const { return due; }
    void shown() { due = false; }

private:
    bool due = false;
};
