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
            // A spark leaves from where the emitter is at its birth, so that the circle leaves a trail.
            while (qreal(sparks.size()) <= seconds * BirthRate)
                sparks << Spark{emitterPlace(), QRandomGenerator::global()->bounded(Spread) - Spread / 2};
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
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        for (int index = 0; index < sparks.size(); ++index) {
            const qreal age = seconds - index / BirthRate;
            if (age > Lifetime)
                continue;
            const Spark& born = sparks[index];
            painter.save();
            painter.translate(born.place
                              + Speed * age * QPointF(qSin(born.direction), -qCos(born.direction)));
            painter.rotate(qRadiansToDegrees(Spin * age));
            spark.paint(painter, centered(spark.size() * (1 + Growth * age), {}));
            painter.restore();
        }
    }

private:
    struct Spark {
        QPointF place;
        qreal direction = 0;
    };

    QPointF emitterPlace() const { return centre + radius * QPointF(qCos(angle), qSin(angle)); }

    const QPointF centre;
    const qreal radius;
    Callback<bool> onStop;
    qreal angle = 0;
    qreal seconds = 0;
    QList<Spark> sparks; ///< each one born so far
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
