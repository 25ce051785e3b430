#include "ui/lists/PullArrow.h"

PullArrow::PullArrow(const Frame& frame, Picture picture) : View(frame), picture(std::move(picture))
{
    setInteractive(false);
}

void PullArrow::setTurned(bool turned)
{
    const auto step = [this, from = angle, to = turned ? 180.0 : 0.0](qreal progress) {
        angle = std::lerp(from, to, progress);
        update();
    };
    turn.start(180ms, {this, step});
    if (!isVisible())
        turn.finish();
}

void PullArrow::draw(QPainter& painter)
{
    painter.translate(bounds().center());
    painter.rotate(angle);
    picture.paint(painter, centered(picture.size(), {}));
}
