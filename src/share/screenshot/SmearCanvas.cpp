#include "share/screenshot/SmearCanvas.h"

#include "ui/Theme.h"

#include <QPainter>

namespace {
constexpr qreal BrushSize = 30;
}

void SmearCanvas::setPicture(const QImage& picture)
{
    painted = picture;
    painted.setDevicePixelRatio(1);
    update();
}

void SmearCanvas::dragBegan(const Drag& drag)
{
    finger = drag.start - frameInWindow().topLeft();
    dragMoved(drag);
}

void SmearCanvas::dragMoved(const Drag& drag)
{
    const QPointF point = drag.position - frameInWindow().topLeft();
    stroke(std::exchange(finger, point), point);
}

void SmearCanvas::stroke(QPointF from, QPointF to)
{
    QPainter painter(&painted);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(painted.width() / frame().width(), painted.height() / frame().height());
    painter.setPen(QPen(Theme::Blue, BrushSize, Qt::SolidLine, Qt::RoundCap));
    painter.drawPoint(from);
    painter.drawLine(from, to);
    update();
}

void SmearCanvas::draw(QPainter& painter)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(bounds(), painted);
}
