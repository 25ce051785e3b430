#pragma once

#include "models/TodayPlan.h"
#include "platform/view/View.h"

/// One task of the plan card. A tap or a swipe to the right asks to tick it off.
class UQHomeRecoveredPlanItemView : public View {
public:
    static constexpr qreal Height = 70;
    static constexpr QColor DoneColor{0x5a, 0xd4, 0x47};

    UQHomeRecoveredPlanItemView(const Frame& frame, const UQHomeTodayHealthPlanTaskModel& task);

    /// Turns the row's edge green and draws a tick on it.
    void playCompletion(Action done);

    Action onComplete;

    bool wantsDrag(const Drag& drag) const override;
    void dragEnded(const Drag& drag) override;

private:
    void addNotesLink(const QString& taskId);
    void drawTick(Action done);

    View* const contentView;
    View* const blueView;
};
