#pragma once

#include "models/RecoveryPlanRecords.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"

/// The head of the start page: the plan's name on its picture, and the admission date it counts from.
class UQRecoveredPlanStartView : public View {
public:
    static constexpr qreal Height = 208;

    explicit UQRecoveredPlanStartView(const Frame& frame);

    void fillViewWithData(const UQRecoveredPlanModel& plan);

    /// The date was tapped while it may be changed.
    Action recoveredPlanStartViewWillChangeStartDate;

private:
    View* topView;
    Label* planNameLabel;
    View* dateView;
    Button* dateButton;
};
