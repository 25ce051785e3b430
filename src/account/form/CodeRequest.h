#pragma once

#include "account/form/CodeButton.h"

/// The last SMS code that a page had sent, so that the page goes on with its countdown when it is reopened.
/// Each kind of page keeps its own, as `shared<CodeRequest<ThePage>>()`.
template <class PageClass>
struct CodeRequest {
    QDateTime time;
    QString phone;

    void resumeCountdown(CodeButton& button, const QString& number) const
    {
        if (phone.isEmpty() || phone != number)
            return;
        const Duration elapsed(time.msecsTo(Clock::now()));
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(CodeButton::Pause - elapsed);
        if (elapsed >= 0s && left > 0s)
            button.resumeCountdown(left);
    }
};
