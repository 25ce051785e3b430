/// A row of the share sheet's buttons.
#pragma once

#include "platform/view/View.h"

/// One row of the share sheet. Its two halves hold the buttons, and are hidden until it is revealed.
class JVQShareRowView : public View {
public:
    explicit JVQShareRowView(const Frame& frame);

    /// Shows both halves after the delay, and then runs `revealed`.
    void startCloseAnimation(Action revealed, Duration delay = 0ms);
    void hiddenLeftAndRightView();

    View* const left_view;
    View* const rihgt_view;

private:
    Timer reveal;
};
