#include "ui/effects/Explosion.h"

#include "platform/core/Runtime.h"
#include "ui/helpers/ViewTools.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

namespace {

qreal chance()
{
    return QRandomGenerator::global()->generateDouble();
}

bool oneIn(int cases)
{
    return QRandomGenerator::global()->bounded(cases) == 0;
}

/// A curve from the square up and then down to the bottom of the stage, in the view's coordinates.
QPainterPath flightPath(const QRectF& square, const Frame& view, QSizeF stage)
{
    const QPointF start = square.center();
    const qreal force = chance() + 0.3;
    const qreal reach = force * (chance() + 0.4);
    const qreal lean = (force <= 0.5 ? 1 : -1) * reach * start.x() / 2;
    const qreal edge = start.x() + square.width();
    const qreal endX = oneIn(3) ? reach * (stage.width() - edge) : reach * (stage.width() + edge) + 100;
    // Four squares in five cross to the other side.
    const bool mirrored = (start.x() <= view.width() / 2) == oneIn(5);

    QPainterPath path(start);
    path.quadTo(chance() * (mirrored ? lean : view.width() + lean),
                -(stage.height() - start.y() - square.height()) * chance(), mirrored ? -endX : endX,
                stage.height() - view.top());
    return path;
}

struct Fragment {
    QRectF square;
    QPainterPath path;
    qreal flightShare = chance(); ///< of the whole explosion's time
    QSizeF endScale{chance(), chance()};
    qreal endAngle = (chance() + 1) * 180;
};

class Explosion : public View {
public:
    Explosion(const Frame& frame, View* view, int columns) : View(frame), origin(view->frame().topLeft())
    {
        setInteractive(false);
        // Taken at the screen's own density, so that the squares stay sharp as they start to fly.
        picture = snapshotOf(view, view->devicePixelRatioF());
        for (const QRectF& square : explosionSquares(view->frame().size(), columns))
            fragments << Fragment{square, flightPath(square, view->frame(), frame.size())};
    }

    void run(Duration duration, Action done)
    {
        const auto step = [this](qreal now) {
            progress = now;
            update();
        };
        const auto end = [this, done] {
            removeFromSuperview();
            done();
        };
        motion.start(duration, {this, step}, {this, end}, QEasingCurve::Linear);
    }

protected:
    void draw(QPainter& painter) override
    {
        const QEasingCurve easeOut(QEasingCurve::OutQuad);
        for (const Fragment& fragment : fragments) {
            if (progress >= fragment.flightShare)
                continue;
            const qreal flown = progress / fragment.flightShare;
            const qreal eased = easeOut.valueForProgress(flown);
            painter.save();
            painter.setOpacity(1 - flown);
            painter.translate(origin + fragment.path.pointAtPercent(eased));
            painter.rotate(fragment.endAngle * eased);
            painter.scale(std::lerp(1.0, fragment.endScale.width(), eased),
                          std::lerp(1.0, fragment.endScale.height(), eased));
            const qreal density = picture.devicePixelRatio();
            painter.drawImage(fragment.square.translated(-fragment.square.center()), picture,
                              QRectF(fragment.square.topLeft() * density, fragment.square.size() * density));
            painter.restore();
        }
    }

private:
    const QPointF origin;
    QImage picture;
    QList<Fragment> fragments;
    qreal progress = 0;
    Animation motion;
};

struct RunningExplosion : QPointer<Explosion> {};

} // namespace

QList<QRectF> explosionSquares(QSizeF size, int columns)
{
    QList<QRectF> squares;
    if (columns < 1 || size.isEmpty())
        return squares;
    const qreal side = size.width() / columns;
    for (int row = 0; row * side < size.height() - 0.001; ++row)
        for (int column = 0; column < columns; ++column)
            squares << QRectF(column * side, row * side, side, std::min(side, size.height() - row * side));
    return squares;
}

void startExplodeAnimationBySquareColumn(View* view, int columns, Duration duration,
                                         const ExplosionCallbacks& callbacks)
{
    QPointer<Explosion>& running = shared<RunningExplosion>();
    View* stage = view->superview();
    if (!stage || (running && !running->isHidden()))
        return;
    running = stage->add<Explosion>(stage->bounds(), view, columns);
    callbacks.willStart();
    running->run(duration, callbacks.didStop);
    callbacks.didStart();
}
