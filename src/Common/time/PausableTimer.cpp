#include "Common/time/PausableTimer.h"

void PausableTimer::repeat(Duration interval, Action action)
{
    period = interval;
    beat = std::move(action);
    timer.repeat(period, beat);
}

void PausableTimer::stop()
{
    timer.stop();
    beat = {};
}

void PausableTimer::resumeTimer()
{
    if (!beat)
        return;
    timer.repeat(period, beat);
    beat();
}
