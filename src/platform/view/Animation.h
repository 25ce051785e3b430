#pragma once

#include "platform/core/Clock.h"

#include <QEasingCurve>

/// A change spread over time by the Clock. It ends with this object; starting it again replaces what ran.
/// Motion without an end (a spinner) uses a repeating Timer instead, and only while it is visible.
class Animation {
public:
    static constexpr Duration FrameInterval = 16ms;

    Animation() = default;
    ~Animation() { stop(); }

    /// Calls `step` with the eased progress: 0 at once, and 1 last, just before `done`.
    void start(Duration duration, Callback<qreal> step, Action done = {},
               QEasingCurve curve = QEasingCurve::InOutQuad);
    /// Leaves things where they are; `done` is not called.
    void stop();
    /// Jumps to the end and calls `done`.
    void finish();
    bool isRunning() const { return running; }

    /// How many animations run in the whole application; the test driver lets them end.
    static int runningCount();

private:
    void tick();

    Timer frames;
    QObject life;
    bool running = false;
    Duration begin{};
    Duration length{};
    QEasingCurve easing;
    Callback<qreal> onStep;
    Action onDone;
};

/// An animation that nobody needs to stop; it lasts as long as `owner` at most.
void animate(QObject* owner, Duration duration, std::function<void(qreal progress)> step, Action done = {},
             QEasingCurve curve = QEasingCurve::InOutQuad);

QRectF interpolate(const QRectF& from, const QRectF& to, qreal progress);
