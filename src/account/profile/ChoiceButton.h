#pragma once

#include "platform/controls/Button.h"

/// An outlined choice that turns blue, with a tick, when it is chosen.
class ChoiceButton : public Button {
public:
    ChoiceButton(const Frame& frame, const QString& title);

    bool isChosen() const { return !mark->isHidden(); }
    void setChosen(bool chosen);

private:
    View* mark;
};
