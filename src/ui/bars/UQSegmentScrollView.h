#pragma once

#include "ui/bars/ScrollingSegmentBar.h"

/// A scrolling bar whose line slides from title to title.
class UQSegmentScrollView : public ScrollingSegmentBar {
public:
    explicit UQSegmentScrollView(const Frame& frame = {});

protected:
    Frame indicatorFrame(const Frame& button) const override;
};

/// The same, but titles that all fit are spread over the bar with equal gaps.
class UQNewSegmentScrollVIew : public UQSegmentScrollView {
public:
    using UQSegmentScrollView::UQSegmentScrollView;

protected:
    Spacing spacing(qreal titlesWidth) const override;
};
