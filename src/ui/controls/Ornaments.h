#pragma once

#include "platform/view/View.h"
#include "ui/Theme.h"

/// Fills the top right half of its frame: the coloured corner of a card.
class TriangleView : public View {
public:
    explicit TriangleView(const Frame& frame = {});

    void setBColor(const QColor& color);

protected:
    void draw(QPainter& painter) override;

private:
    QColor myColor = Theme::Blue;
};

/// A grey line from the top right corner to the bottom left one.
class UQDiagonalLine : public View {
public:
    explicit UQDiagonalLine(const Frame& frame = {});

protected:
    void draw(QPainter& painter) override;
};

/// A dashed line along the top edge or, when vertical, along the left one.
class ZXDashedLine : public View {
public:
    explicit ZXDashedLine(const Frame& frame = {}, Qt::Orientation orientation = Qt::Horizontal);

protected:
    void draw(QPainter& painter) override;

private:
    const Qt::Orientation orientation;
};
