#pragma once

#include "platform/controls/Palette.h"
#include "platform/view/View.h"

/// A dividing line, across or down as its frame suggests. Under a point thick, it is one device pixel.
///
///     add<Hairline>({15, 43.5, 360, 0.5});
class Hairline : public View {
public:
    static constexpr QColor DefaultColor = Palette::Line;
    static constexpr qreal Thickness = 0.5;

    explicit Hairline(const Frame& frame = {}, const QColor& color = DefaultColor);

    void setColor(const QColor& color);

protected:
    void draw(QPainter& painter) override;

private:
    QColor lineColor;
};
