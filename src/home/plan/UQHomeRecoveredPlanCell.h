#pragma once

#include "Common/http/RequestError.h"
#include "models/TodayPlan.h"
#include "platform/view/View.h"

class Label;
class UQHomeRecoveredPlanItemView;

/// Today's hospital plan: the first two unfinished tasks, to be ticked off one at a time.
///
/// The card keeps the plan and takes finished tasks out of it, so fill it only with a fresh answer.
class UQHomeRecoveredPlanCell : public View {
public:
    explicit UQHomeRecoveredPlanCell(const Frame& frame = {});

    /// Also takes the height that the plan needs; without a plan that is none.
    void upldateByModelData(const TodayPlan& todayPlan);
    const TodayPlan& todayPlan() const { return plan; }
    qreal cardHeight() const;

    /// A task is being ticked off; a refresh would pull its row away.
    bool animaIsRunning() const { return completing; }

    /// A finished task has changed cardHeight().
    Action reFresh;

private:
    using TaskRow = UQHomeRecoveredPlanItemView;

    void layoutComplateLabel();
    TaskRow* addRow(qsizetype index);
    View* addAllDoneLine(qreal top);
    void complete(TaskRow* row);
    void completionFailed(const RequestError& error);
    void didComplate(TaskRow* row);
    void moveUpOver(TaskRow* row);

    Label* const complateLabel;
    View* const planView;
    TodayPlan plan;
    QList<TaskRow*> planItemViewArray;
    bool completing = false;
};
