#include "tools/fetal/FMCornerView.h"

#include <QPainter>

#include <numbers>

namespace {
constexpr QColor TrackColor{0xd1, 0xef, 0xff};
constexpr QColor ProgressColor{0xfe, 0xd2, 0xd1};
constexpr qreal DotSide = 8;
constexpr int QtDegrees = 16; ///< QPainter's arcs go in sixteenths of a degree
} // namespace

FMCornerView::FMCornerView(const Frame& frame) : View(frame) {}

void FMCornerView::setProgress(qreal progress)
{
    shownProgress = std::clamp(progress, 0.0, 1.0);
    update();
}

void FMCornerView::setLineWidth(qreal width)
{
    lineWidth = width;
    update();
}

void FMCornerView::addRoundPoint(qreal progress)
{
    const qreal r = (bounds().width() - lineWidth) / 2;
    const qreal angle = 2 * std::numbers::pi * progress;
    points.append(progress);
    dotCentres.append({r + r * std::sin(angle) + lineWidth / 2, r - r * std::cos(angle) + lineWidth / 2});
    update();
}

void FMCornerView::deleteAllRoundPoint()
{
    points.clear();
    dotCentres.clear();
    update();
}

void FMCornerView::draw(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal r = (bounds().width() - lineWidth) / 2;
    const QRectF ring(bounds().center() - QPointF(r, r), QSizeF(2 * r, 2 * r));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(TrackColor, lineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(ring);
    if (shownProgress > 0) {
        painter.setPen(QPen(ProgressColor, lineWidth, Qt::SolidLine, Qt::FlatCap));
        // From the top, clockwise: Qt counts angles anticlockwise from three o'clock.
        painter.drawArc(ring, 90 * QtDegrees, -int(std::round(shownProgress * 360 * QtDegrees)));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (const QPointF& centre : dotCentres)
        painter.drawEllipse(centre, DotSide / 2, DotSide / 2);
}
