#pragma once

#include "platform/view/View.h"

/// Drops a filter panel down over the list and dims the rest. It starts hidden.
class OfficeStaffPullFilterView : public View {
public:
    explicit OfficeStaffPullFilterView(const Frame& frame);

    /// The frame that a panel is to have.
    Frame panelFrame() const;
    /// Takes the panel over and shows it in place of the last one, which is kept.
    void setupUIController(View* panel);

    void startAnimation();
    void hiddenAnimation();
    bool isAnimation() const { return motion.isRunning(); }

    /// The dimmed area was tapped.
    Action closeView;

private:
    void moveTo(qreal target, Duration duration, Action done = {});

    View* const backgoundView;
    View* const mainView;
    View* tempView = nullptr;
    qreal openness = 0;
    Animation motion;
};
