#include "platform/view/OnScreenTimer.h"

#include "platform/device/LifeCycle.h"

#include <QEvent>
#include <QWidget>

OnScreenTimer::OnScreenTimer(QWidget& view) : view(view)
{
    view.installEventFilter(this);
    const Action reschedule(static_cast<QObject*>(this), [this] { schedule(); });
    Device::EnteredBackground.observe(reschedule);
    Device::EnteredForeground.observe(reschedule);
}

void OnScreenTimer::start(Duration delay, Action action)
{
    length = delay;
    pending = std::move(action);
    repeats = false;
    schedule();
}

void OnScreenTimer::repeat(Duration interval, Action action)
{
    length = interval;
    pending = std::move(action);
    repeats = true;
    schedule();
}

void OnScreenTimer::stop()
{
    pending = {};
    timer.stop();
}

bool OnScreenTimer::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        schedule();
    return false;
}

void OnScreenTimer::schedule()
{
    if (!pending || !view.isVisible() || !Device::isActive())
        timer.stop();
    else if (repeats)
        timer.repeat(length, pending);
    else
        timer.start(length, {static_cast<QObject*>(this), [this] { std::exchange(pending, {})(); }});
}
