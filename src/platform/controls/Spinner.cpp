#include "platform/controls/Spinner.h"

#include <QPainter>

namespace {
constexpr int Spokes = 12;
constexpr Duration Beat = 80ms;
} // namespace

Spinner::Spinner(const Frame& frame, const QColor& color) : View(frame), spokeColor(color)
{
    setInteractive(false);
}

void Spinner::draw(QPainter& painter)
{
    const qreal radius = std::min(width(), height()) / 2.0;
    painter.translate(QRectF(rect()).center());
    painter.rotate(leadingSpoke * 360.0 / Spokes);
    painter.setPen(QPen(spokeColor, radius * 0.17, Qt::SolidLine, Qt::RoundCap));
    for (int spoke = 0; spoke < Spokes; ++spoke) {
        painter.setOpacity(std::max(0.25, 1 - spoke * 0.11));
        painter.drawLine(QLineF(0, -radius * 0.52, 0, -radius * 0.9));
        painter.rotate(-360.0 / Spokes);
    }
}

void Spinner::showEvent(QShowEvent*)
{
    beat.repeat(Beat, {this, [this] {
                           leadingSpoke = (leadingSpoke + 1) % Spokes;
                           update();
                       }});
}

void Spinner::hideEvent(QHideEvent*)
{
    beat.stop();
}
