#pragma once

#include "platform/view/View.h"

/// The ring around the counting button: the part of the hour gone by, and a dot for each counted movement.
class FMCornerView : public View {
public:
    explicit FMCornerView(const Frame& frame);

    qreal progress() const { return shownProgress; }
    /// Kept between 0 and 1.
    void setProgress(qreal progress);
    void setLineWidth(qreal width);

    /// A dot on the middle of the ring, this far round from the top, clockwise.
    void addRoundPoint(qreal progress);
    void deleteAllRoundPoint();
    const QList<qreal>& roundPoints() const { return points; }

protected:
    void draw(QPainter& painter) override;

private:
    qreal shownProgress = 0;
    qreal lineWidth = 23;
    QList<qreal> points;
    QList<QPointF> dotCentres; ///< placed when added, from the bounds of that moment
};
