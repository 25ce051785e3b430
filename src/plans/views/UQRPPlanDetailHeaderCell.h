#pragma once

#include "models/RecoveryPlanRecords.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"

/// The card of one plan day: the plan's name, the day number, the day's completion, and a strip that
/// leads back to today.
class UQRPPlanDetailHeaderCell : public View {
public:
    explicit UQRPPlanDetailHeaderCell(const Frame& frame);

    /// Without a record, the day is still loading and the completion line is hidden.
    void fillCellWithData(const UQRecoveredPlanDailyPlanModel* day, int index, const QString& name);
    void setHiddenBackToday(bool hidden);

    Action didBackToToday;

protected:
    void layoutSubviews() override;

private:
    View* titleBar;
    Label* titleLabel;
    Label* daysLabel;
    View* ring;
    Label* before;
    Label* after;
    Label* completeLabel;
    Button* backTodayButton;
};
