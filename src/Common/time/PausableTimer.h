#pragma once

#include "platform/core/Clock.h"

/// A repeating beat that can rest, as a countdown does while the application is in the background.
class PausableTimer {
public:
    void repeat(Duration interval, Action action);
    /// Ends the beat for good: resuming no longer starts it.
    void stop();

    void pauseTimer() { timer.stop(); }
    /// Beats at once, and from then on at the interval.
    void resumeTimer();

private:
    Timer timer;
    Duration period{};
    Action beat;
};
