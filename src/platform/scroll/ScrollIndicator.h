#pragma once

#include "platform/scroll/Glide.h"
#include "platform/view/View.h"

/// The thin bar along a scroll view's edge that shows while the user scrolls.
class ScrollIndicator : public View {
public:
    ScrollIndicator(const Frame& frame, Qt::Orientation axis);

    void showPosition(qreal offset, ScrollRange range, QSizeF viewSize);
    void fadeOut();

private:
    void setStrength(qreal strength);

    Qt::Orientation axis;
    Animation fade;
};
