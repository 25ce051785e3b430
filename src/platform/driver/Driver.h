#pragma once

#include "platform/core/Clock.h"

#include <QPoint>

/// Works the window through real mouse and key events. It runs the event loop itself, so it is for
/// tests and scripts only.
class Driver {
public:
    enum class Time {
        Real,
        /// The Clock is frozen, and moves only while the driver waits and no work is pending.
        Frozen,
    };

    explicit Driver(Time time) : time(time) {}

    /// How much PendingWork is known never to end by itself.
    std::function<int()> stalledWork = [] { return 0; };

    /// Lets requests be answered and animations end. False when pending work never ended.
    bool settle();
    void wait(Duration duration);
    bool waitUntil(const std::function<bool()>& condition, Duration patience);

    /// False when no control with this text or accessible name could be touched in time.
    bool tap(const QString& text, Duration patience);
    void tap(QPoint point);
    void longPress(QPoint point);
    /// A drag that rests before it lifts, unless it flings.
    void drag(QPoint from, QPoint to, bool flings = false);
    /// Negative notches scroll towards the end.
    void wheel(QPoint point, int notches);
    /// Types into whatever has the focus; what no key gives comes through the input method.
    void type(const QString& text);
    /// "Escape", "Return", "Backspace", "Ctrl+A" and so on. False for an unknown name.
    bool key(const QString& name);

    void press(QPoint point);
    void moveTo(QPoint point);
    void release(QPoint point);

private:
    bool finishPendingWork();

    const Time time;
};
