/// A ticker that rolls its views in from below.
#pragma once

#include "platform/view/OnScreenTimer.h"
#include "platform/view/View.h"

/// Shows one of several views at a time; the next one rolls in from below.
class UQDownUIView : public View {
public:
    /// Makes a new view, which this one owns.
    using ViewMaker = std::function<View*(const Frame& frame, int index)>;

    using View::View;

    /// Shows the first view and starts rolling.
    void reloadData(int count, ViewMaker maker);
    void stopTimer() { timer.stop(); }
    int currentPageIndex() const { return current; }

    /// How long each view stays, from the next reload on. Half a second or less shows nothing.
    Duration animationDuration = 6s;

private:
    void rollOn();

    ViewMaker makeView;
    int totalCount = 0;
    int current = 0;
    View* shown = nullptr;
    OnScreenTimer timer{*this};
};
