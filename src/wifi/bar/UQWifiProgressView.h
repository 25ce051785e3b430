#pragma once

#include "platform/view/View.h"

/// The speed bar: half full in yellow and red at normal speed, full and green when sped up. It moves only
/// while the home page shows its Wi-Fi panel.
class UQWifiProgressView : public View {
public:
    enum class Status { Normal, SpedUp };

    explicit UQWifiProgressView(const Frame& frame);

    /// `speed` is the extra Kb/s for the badge of a normal bar. A running animation is never cut short:
    /// a request for something else follows it.
    void setSpeedStatus(Status status, int speed = 0);
    /// How much of the bar is filled, from 0 to 1.
    qreal filledShare() const { return share; }

    QStringList visibleTexts() const override;

protected:
    void draw(QPainter& painter) override;

private:
    struct Reading {
        Status status;
        int speed;

        bool operator==(const Reading&) const = default;
    };

    void layoutDefault();
    void growToHalf();
    void halfToFull();
    void ramp(qreal from, qreal to, Action done);
    void showBadge();
    void finish();
    void setShare(qreal filled);
    QString badgeText() const;
    void drawBadge(QPainter& painter) const;
    void drawFill(QPainter& painter) const;

    std::optional<Reading> wanted;
    std::optional<Reading> played; ///< what the running or the last animation shows
    qreal share = 0;
    qreal badgeWidth = 0;
    qreal badgeTextAlpha = 0;
    Timer delay;
    Animation motion;
};
