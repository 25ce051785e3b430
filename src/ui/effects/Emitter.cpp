#include "ui/effects/Emitter.h"

#include "platform/pictures/Picture.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtMath>

namespace {

// In seconds, points and radians.
constexpr qreal BirthRate = 5;
constexpr qreal Lifetime = 0.8;
constexpr qreal Speed = 30;
constexpr qreal Spread = 1;
constexpr qreal Growth = 0.2;
constexpr qreal Spin = 13;
constexpr QColor SparkColor{204, 204, 230, 204};

class CircleEmitter : public View {
public:
    CircleEmitter(const Frame& frame, QPointF centre, qreal radius, Callback<bool> onStop)
        : View(frame), centre(centre), radius(radius), onStop(std::move(onStop))
    {
        setInteractive(false);
    }

    void run(int circles, Duration perCircle)
    {
        const auto step = [this, circles, perCircle](qreal progress) {
            const qreal round =
                QEasingCurve(QEasingCurve::OutQuad).valueForProgress(std::fmod(progress * circles, 1));
            angle = 2 * M_PI * round;
            seconds = progress * circles * std::chrono::duration<qreal>(perCircle).count();
            while (qreal(directions.size()) <= seconds * BirthRate)
                directions << QRandomGenerator::global()->bounded(Spread) - Spread / 2;
            update();
        };
        motion.start(perCircle * circles, {this, step}, {this, [this] { stop(true); }}, QEasingCurve::Linear);
    }

    void stop(bool finished)
    {
        motion.stop();
        removeFromSuperview();
        std::exchange(onStop, {})(finished);
    }

protected:
    void draw(QPainter& painter) override
    {
        const Picture spark = Picture("snow1").tinted(SparkColor);
        const QPointF source = centre + radius * QPointF(qCos(angle), qSin(angle));
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        for (int index = 0; index < directions.size(); ++index) {
            const qreal age = seconds - index / BirthRate;
            if (age > Lifetime)
                continue;
            painter.save();
            painter.translate(source
                              + Speed * age * QPointF(qSin(directions[index]), -qCos(directions[index])));
            painter.rotate(qRadiansToDegrees(Spin * age));
            spark.paint(painter, centered(spark.size() * (1 + Growth * age), {}));
            painter.restore();
        }
    }

private:
    const QPointF centre;
    const qreal radius;
    Callback<bool> onStop;
    qreal angle = 0;
    qreal seconds = 0;
    QList<qreal> directions; ///< one for each spark born so far
    Animation motion;
};

} // namespace

void startEmitterAnimationByCircle(View* view, QPointF centre, qreal radius, int count, Duration perCircle,
                                   const Action& onStart, Callback<bool> onStop)
{
    for (QObject* child : QObjectList(view->children()))
        if (auto* circling = dynamic_cast<CircleEmitter*>(child))
            circling->stop(false);
    view->add<CircleEmitter>(view->bounds(), centre, radius, std::move(onStop))
        ->run(std::max(count, 1), perCircle);
    onStart();
}

void startEmitterAnimationByCircle(View* view, QPointF centre, qreal radius, int count, const Action& onStart,
                                   Callback<bool> onStop)
{
    startEmitterAnimationByCircle(view, centre + QPointF(50, 50), radius, count, 500ms, onStart,
                                  std::move(onStop));
}
