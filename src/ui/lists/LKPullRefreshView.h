/// The pull-to-refresh header with an arrow, a spinner and the last update's time.
#pragma once

#include "ui/lists/RefreshHeader.h"

class Label;
class PullArrow;
class Spinner;

/// The refresh header with an arrow, a spinner and the time of the last update.
class LKPullRefreshView : public RefreshHeader {
public:
    LKPullRefreshView(const Frame& frame, ScrollView* scrollView);

    void setCurrentDate() override;

protected:
    void showState(State state) override;

private:
    Label* lastUpdatedLabel;
    Label* statusLabel;
    PullArrow* arrow;
    Spinner* spinner;
};
