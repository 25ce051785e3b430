/// The title over a group of circles, with a see-more link.
#pragma once

#include "platform/view/View.h"

class Button;
class Hairline;
class Label;

/// The title over a group of circles, with a see-more link. Its owner fills and hides the parts.
class HealthCircleItemHeaderView : public View {
public:
    static constexpr qreal Height = 40;

    explicit HealthCircleItemHeaderView(const Frame& frame);

    void hiddenMoreButton();

    /// The owner's number for this header, which `tapMore` reports.
    int index = 0;
    Callback<int> tapMore;

    Label* const contenLabel;
    /// The ranking block, hidden at first: a score and its caption.
    View* const containerView;
    Label* const doudouLabel;
    Label* const rangeLabel;
    Button* const moreButton;
    Hairline* const topLine;
    Hairline* const bottomLine;
};
