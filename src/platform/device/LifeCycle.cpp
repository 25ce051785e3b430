#include "platform/device/LifeCycle.h"

#include <QEvent>
#include <QWidget>

namespace {

struct LifeCycle : QObject {
    void setActive(bool nowActive)
    {
        if (std::exchange(active, nowActive) != nowActive)
            (nowActive ? Device::EnteredForeground : Device::EnteredBackground).post();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange && watched == window)
            setActive(!window->isMinimized());
        return false;
    }

    bool active = true;
    QPointer<QWidget> window;
};

} // namespace

bool Device::isActive()
{
    return shared<LifeCycle>().active;
}

void Device::followWindow(QWidget& window)
{
    shared<LifeCycle>().window = &window;
    window.installEventFilter(&shared<LifeCycle>());
}

void Device::enterBackground()
{
    shared<LifeCycle>().setActive(false);
}

void Device::enterForeground()
{
    if (QWidget* window = shared<LifeCycle>().window; window && window->isMinimized()) {
        window->showNormal();
        window->raise();
        window->activateWindow();
    }
    shared<LifeCycle>().setActive(true);
}
