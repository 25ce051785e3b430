#pragma once

#include "platform/controls/Button.h"
#include "ui/Theme.h"

/// Asks for an SMS code, and then counts down to when another may be asked for.
class CodeButton : public Button {
public:
    static constexpr std::chrono::seconds Pause = 60s;

    CodeButton(const Frame& frame, const QString& title, const TextStyle& style);

    /// Whether the form would let a code be asked for; the button also stays off while it counts.
    void setAvailable(bool isAvailable);
    void startCountdown(std::chrono::seconds length = Pause);
    /// Also shows the seconds at once, which startCountdown() does only after the first of them.
    void resumeCountdown(std::chrono::seconds left);
    bool isCounting() const { return countdown.isActive(); }

    /// The title while it counts, with "%1" for the seconds, and the one that follows.
    QString countingTitle = "%1秒后重发";
    QString laterTitle;
    /// The title's colour while no code may be asked for.
    QColor unavailableColor = Theme::Disabled;
    /// The countdown has begun or ended.
    Action onCountingChange;

private:
    void tick();
    void showSeconds();

    bool available = false;
    std::chrono::seconds secondsCountDown{};
    Timer countdown;
};
