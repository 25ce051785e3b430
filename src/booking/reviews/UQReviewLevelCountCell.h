#pragma once

#include "models/DoctorRecords.h"
#include "platform/controls/Label.h"

/// How many reviews a doctor has, and how satisfied their writers are.
class UQReviewLevelCountCell : public View {
public:
    static constexpr qreal Height = 100;

    explicit UQReviewLevelCountCell(const Frame& frame);

    void updateViewByData(const UQReviewLevelCountModel& summary);

private:
    Label* countLabel;
    View* levelBar;
    Label* levelLabel;
};
