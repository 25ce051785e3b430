#pragma once

#include "platform/controls/Palette.h"
#include "platform/view/View.h"

/// A row of stars spread over the frame, filled up to a rating that may be a fraction.
class StarRating : public View {
public:
    explicit StarRating(const Frame& frame = {}, qreal rating = 0, int stars = 5);

    qreal rating() const { return value; }
    /// Not reported.
    void setRating(qreal rating);
    void setColors(const QColor& empty, const QColor& filled);
    /// Lets the user choose whole stars by a tap or a drag.
    void setOnChange(Callback<int> callback);

    bool wantsTap() const override { return true; }
    void tapped(QPointF point) override;
    bool wantsDrag(const Drag& drag) const override { return drag.isHorizontal(); }
    void dragMoved(const Drag& drag) override;

protected:
    void draw(QPainter& painter) override;

private:
    QRectF starRect(int index) const;

    int starCount;
    qreal value = 0;
    QColor emptyColor{Palette::Unlit};
    QColor filledColor{QRgb(0xffb52e)};
    Callback<int> onChange;
};
