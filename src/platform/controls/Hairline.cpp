#include "platform/controls/Hairline.h"

#include <QPainter>

Hairline::Hairline(const Frame& frame, const QColor& color) : View(frame), lineColor(color)
{
    setInteractive(false);
}

void Hairline::setColor(const QColor& color)
{
    lineColor = color;
    update();
}

void Hairline::draw(QPainter& painter)
{
    // The widget is a whole point thick; the line keeps to the side of it that the frame names.
    const qreal pixel = 1 / devicePixelRatioF();
    const Frame exact = frame();
    QRectF line = rect();
    if (exact.height() < 1)
        line = {0, exact.y() - y() >= Thickness ? 1 - pixel : 0, line.width(), pixel};
    else if (exact.width() < 1)
        line = {exact.x() - x() >= Thickness ? 1 - pixel : 0, 0, pixel, line.height()};
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(line, lineColor);
}
