#pragma once

#include "ui/lists/RefreshHeader.h"

class CycleLineView;
class Label;

/// The refresh header with a ring around an arrow, and the application's slogan above.
class ZVPullToRefreshView : public RefreshHeader {
public:
    ZVPullToRefreshView(const Frame& frame, ScrollView* scrollView);

protected:
    /// `ringBottom` counts from the content's top; the ring starts to fill after `slack`.
    struct Look {
        Metrics metrics;
        qreal ringBottom;
        qreal slack;
        qreal fullPull;
    };

    ZVPullToRefreshView(const Frame& frame, ScrollView* scrollView, const Look& look);

    void showState(State state) override;
    void showPull(qreal distance) override;

private:
    const Look look;
    CycleLineView* ring;
    Label* informationLabel;
};

/// The same header, lower, and gone as soon as loading has ended.
class UQRefreshHeader : public ZVPullToRefreshView {
public:
    UQRefreshHeader(const Frame& frame, ScrollView* scrollView);
};
