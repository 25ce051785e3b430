/// The two segments in the bar of the circles tab.
#pragma once

#include "platform/view/View.h"

class Button;

/// The two segments in the bar of the circles tab. The tab says which is selected, as one needs a login.
class UQHealthTitleView : public View {
public:
    enum class Segment { Feed, Circles };

    explicit UQHealthTitleView(const Frame& frame);

    void select(Segment segment);
    Callback<Segment> didSelect;

private:
    Button* addSegment(Segment segment, const QString& title);

    Button* const findButton;
    Button* const circleButton;
};
