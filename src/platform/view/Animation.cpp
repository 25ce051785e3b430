#include "platform/view/Animation.h"

namespace {

int animationsRunning = 0;

struct OwnedAnimation : QObject {
    using QObject::QObject;
    Animation animation;
};

} // namespace

void Animation::start(Duration duration, Callback<qreal> step, Action done, QEasingCurve curve)
{
    stop();
    running = true;
    ++animationsRunning;
    begin = Clock::uptime();
    length = duration;
    easing = std::move(curve);
    onStep = std::move(step);
    onDone = std::move(done);
    frames.repeat(FrameInterval, {&life, [this] { tick(); }});
    onStep(0);
}

void Animation::stop()
{
    frames.stop();
    if (std::exchange(running, false))
        --animationsRunning;
}

void Animation::finish()
{
    if (!running)
        return;
    stop();
    const Action done = std::exchange(onDone, {});
    std::exchange(onStep, {})(1);
    done();
}

int Animation::runningCount()
{
    return animationsRunning;
}

void Animation::tick()
{
    const Duration elapsed = Clock::uptime() - begin;
    if (elapsed >= length)
        return finish();
    onStep(easing.valueForProgress(qreal(elapsed.count()) / qreal(length.count())));
}

void animate(QObject* owner, Duration duration, std::function<void(qreal)> step, Action done,
             QEasingCurve curve)
{
    auto* owned = new OwnedAnimation(owner);
    const auto end = [owned, done] {
        owned->deleteLater();
        done();
    };
    owned->animation.start(duration, {owned, std::move(step)}, {owned, end}, std::move(curve));
}

QRectF interpolate(const QRectF& from, const QRectF& to, qreal progress)
{
    return {from.topLeft() + (to.topLeft() - from.topLeft()) * progress,
            from.size() + (to.size() - from.size()) * progress};
}
