#pragma once

#include "platform/view/View.h"

/// Lies over a camera's picture: dims all but a framed window, through which a scan line runs.
class Viewfinder : public View {
public:
    /// `window` is in this view's coordinates; `pass` is how long the line takes to cross it.
    Viewfinder(const Frame& frame, const Frame& window, Duration pass = 3s, qreal dimming = 0.4);

    const Frame& scanWindow() const { return opening; }
    void startScan();
    void stopScan();
    bool isScanning() const { return scanning; }

protected:
    void draw(QPainter& painter) override;
    void showEvent(QShowEvent*) override { followVisibility(); }
    void hideEvent(QHideEvent*) override { frames.stop(); }

private:
    void followVisibility();
    void drawFrame(QPainter& painter) const;
    void drawLine(QPainter& painter) const;

    const Frame opening;
    const Duration pass;
    const qreal dimming;
    bool scanning = false;
    Duration began{};
    Timer frames;
};

/// Whether the camera may be used. When it may not, an alert tells the user where to allow it.
bool checkAVAuthorizationStatus();
