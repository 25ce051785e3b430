#pragma once

#include "models/RecoveryPlanRecords.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// One task of a plan day: its icon, or on the unfinished history the badge of its day, its text, the
/// finish button and, for a task with notes, the button that opens them.
class UQRPDetailPlanCell : public View {
public:
    explicit UQRPDetailPlanCell(const Frame& frame);

    static qreal cellHeightWithValue(const UQRecoveredPlanItemModel& item);
    void fillCellWithValue(const UQRecoveredPlanItemModel& item, bool isHistory, bool isShowDay,
                           bool completeEnable);

    Action onComplete;
    Action onTips;

protected:
    void layoutSubviews() override;

private:
    ImageView* iconImageView;
    ImageView* unfinishImageView;
    Label* badgeTitle;
    Label* timeLabel;
    Label* contentLabel;
    Button* completionButton;
    Button* tipButton;
};
