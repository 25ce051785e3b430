#include "account/form/CodeButton.h"

CodeButton::CodeButton(const Frame& frame, const QString& title, const TextStyle& style)
    : Button(frame, title, style), laterTitle(title)
{
    setAvailable(false);
}

void CodeButton::setAvailable(bool isAvailable)
{
    available = isAvailable;
    setEnabled(available && !countdown.isActive());
    setTitleColor(countdown.isActive() ? QColor(0xbfbfbf) : unavailableColor, Disabled);
}

void CodeButton::startCountdown(std::chrono::seconds length)
{
    secondsCountDown = length;
    countdown.repeat(1s, {this, &CodeButton::tick});
    setAvailable(available);
    onCountingChange();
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
    setTitle(laterTitle);
    setAvailable(available);
    onCountingChange();
}

void CodeButton::showSeconds()
{
    setTitle(countingTitle.arg(secondsCountDown.count()));
}
