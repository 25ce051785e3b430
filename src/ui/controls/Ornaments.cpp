#include "ui/controls/Ornaments.h"

#include "ui/Theme.h"

#include <QPainter>

TriangleView::TriangleView(const Frame& frame) : View(frame)
{
    setInteractive(false);
}

void TriangleView::setBColor(const QColor& color)
{
    myColor = color;
    update();
}

void TriangleView::draw(QPainter& painter)
{
    const QRectF area = rect();
    painter.setPen(myColor);
    painter.setBrush(myColor);
    painter.drawPolygon(QPolygonF({area.topLeft(), area.topRight(), area.bottomRight()}));
}

UQDiagonalLine::UQDiagonalLine(const Frame& frame) : View(frame)
{
    setInteractive(false);
}

void UQDiagonalLine::draw(QPainter& painter)
{
    painter.setPen(Theme::HintText);
    painter.drawLine(QLineF(width(), 0, 0, height()));
}

ZXDashedLine::ZXDashedLine(const Frame& frame, Qt::Orientation orientation)
    : View(frame), orientation(orientation)
{
    setInteractive(false);
}

void ZXDashedLine::draw(QPainter& painter)
{
    QPen pen(Theme::LightLine, 1, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({6, 2});
    painter.setPen(pen);
    painter.drawLine(orientation == Qt::Vertical ? QLineF(0.5, 0, 0.5, height())
                                                 : QLineF(0, 0.5, width(), 0.5));
}
