#include "account/form/CodeButton.h"

#include "ui/Theme.h"

CodeButton::CodeButton(const Frame& frame, const QString& title, const TextStyle& style)
    : Button(frame, title, style), idleTitle(title)
{
    setAvailable(false);
}

void CodeButton::setAvailable(bool isAvailable)
{
    available = isAvailable;
    setEnabled(available && !countdown.isActive());
    setTitleColor(countdown.isActive() ? QColor(0xbfbfbf) : Theme::Disabled, Disabled);
}

void CodeButton::startCountdown(std::chrono::seconds length)
{
    secondsCountDown = length;
    countdown.repeat(1s, {this, &CodeButton::tick});
    setAvailable(available);
}

void CodeButton::resumeCountdown(std::chrono::seconds left)
{
    startCountdown(left);
    showSeconds();
}

void CodeButton::tick()
{
    if (--secondsCountDown > 0s)
        return showSeconds();
    countdown.stop();
    setTitle(idleTitle);
    setAvailable(available);
}

void CodeButton::showSeconds()
{
    setTitle(QString("%1秒后重发").arg(secondsCountDown.count()));
}
