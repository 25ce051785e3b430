#pragma once

#include "platform/view/View.h"

/// An on-off switch, 51 by 31 points unless the frame has a size.
class Switch : public View {
public:
    static constexpr QSizeF StandardSize{51, 31};

    Switch(const Frame& frame, const QString& accessibleName, bool on = false);

    bool isOn() const { return on; }
    /// Not reported.
    void setOn(bool isOn, bool animated = false);
    void setOnColor(const QColor& color);

    /// The user has flipped the switch.
    Callback<bool> onChange;

    bool wantsTap() const override { return true; }
    void tapped(QPointF point) override;
    bool wantsDrag(const Drag& drag) const override { return drag.isHorizontal(); }
    void dragEnded(const Drag& drag) override;

protected:
    void draw(QPainter& painter) override;

private:
    void moveKnob(qreal position);

    bool on = false;
    qreal knob = 0; ///< from 0 (off) to 1 (on)
    QColor onColor{QRgb(0x4cd964)};
    Animation slide;
};
