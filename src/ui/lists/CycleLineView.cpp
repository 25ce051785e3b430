#include "ui/lists/CycleLineView.h"

namespace {
constexpr Duration Turn = 800ms;
}

CycleLineView::CycleLineView(const Frame& frame) : View(frame)
{
    setInteractive(false);
}

void CycleLineView::setProgress(qreal progress, bool animated)
{
    target = std::clamp<qreal>(progress, 0, 1);
    const auto step = [this, from = drawn](qreal share) {
        drawn = std::lerp(from, target, share);
        update();
    };
    fill.start(Duration(100 + qRound(std::abs(target - drawn) * 100)), {this, step}, {},
               QEasingCurve::OutQuad);
    if (!animated)
        fill.finish();
}

void CycleLineView::startAnimation()
{
    spinningSince = Clock::uptime();
    updateBeat();
}

void CycleLineView::stopAnimation()
{
    spinningSince.reset();
    updateBeat();
    update();
}

void CycleLineView::updateBeat()
{
    if (spinningSince && isVisible())
        beat.repeat(Animation::FrameInterval, {this, [this] { update(); }});
    else
        beat.stop();
}

void CycleLineView::draw(QPainter& painter)
{
    constexpr int Circle = 360 * 16;
    const qreal turned =
        spinningSince ? qreal(((Clock::uptime() - *spinningSince) % Turn).count()) / Turn.count() : 0;
    const qreal inset = progressWidth / 2;
    const QRectF ring = bounds().adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(trackColor, progressWidth));
    painter.drawEllipse(ring);
    painter.setPen(QPen(progressColor, progressWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, qRound(Circle * (0.25 - turned)), -qRound(Circle * drawn));
}
