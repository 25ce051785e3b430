#include "platform/scroll/ScrollIndicator.h"

namespace {
constexpr qreal Thickness = 3;
constexpr qreal Margin = 3;
constexpr qreal ShortestAtRest = 36;
constexpr qreal ShortestSqueezed = 8;
} // namespace

ScrollIndicator::ScrollIndicator(const Frame& frame, Qt::Orientation axis) : View(frame), axis(axis)
{
    setInteractive(false);
    setCornerRadius(Thickness / 2);
    hide();
}

void ScrollIndicator::showPosition(qreal offset, ScrollRange range, QSizeF viewSize)
{
    const qreal travel = range.max - range.min;
    if (travel < 1)
        return hide();

    const qreal viewLength = axis == Qt::Vertical ? viewSize.height() : viewSize.width();
    const qreal track = viewLength - 2 * Margin;
    const qreal atRest = std::max(track * viewLength / (viewLength + travel), ShortestAtRest);
    const qreal length = std::max(atRest - std::abs(offset - range.clamp(offset)), ShortestSqueezed);
    const qreal from = Margin + (track - length) * (range.clamp(offset) - range.min) / travel;
    setFrame(axis == Qt::Vertical ? Frame(viewSize.width() - Margin - Thickness, from, Thickness, length)
                                  : Frame(from, viewSize.height() - Margin - Thickness, length, Thickness));
    fade.stop();
    setStrength(1);
    show();
    raise();
}

void ScrollIndicator::fadeOut()
{
    if (isHidden() || fade.isRunning())
        return;
    fade.start(400ms, {this, [this](qreal progress) { setStrength(1 - progress); }}, {this, &QWidget::hide},
               QEasingCurve::InCubic);
}

void ScrollIndicator::setStrength(qreal strength)
{
    setBackgroundColor(QColor::fromRgbF(0, 0, 0, float(0.35 * strength)));
}
