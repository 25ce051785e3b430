#pragma once

#include "platform/view/View.h"

class Label;

/// The strip that stands over an unpaid order while its time to pay runs: a clock and a warning.
class UQUnPayOrderTitleView : public View {
public:
    static constexpr qreal Height = 40;

    explicit UQUnPayOrderTitleView(const Frame& frame);

    Label* const contentLabel;

protected:
    void layoutSubviews() override;

private:
    View* const clock;
};
