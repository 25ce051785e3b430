#pragma once

#include "platform/controls/ImageView.h"
#include "platform/view/OnScreenTimer.h"

/// Shows its pictures in turn, over and over, while it is on screen.
class FlipBook : public ImageView {
public:
    /// `round` is the time for all the pictures, of which there is at least one.
    FlipBook(const Frame& frame, const QList<Picture>& pictures, Duration round);

private:
    qsizetype page = 0;
    OnScreenTimer timer{*this};
};
