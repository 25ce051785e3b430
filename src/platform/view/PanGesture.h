#pragma once

#include "platform/view/View.h"

/// Takes drags on behalf of its superview, ahead of that view itself. It has no size and shows nothing;
/// a subclass overrides the drag operations.
class PanGesture : public View {
protected:
    PanGesture() = default;
};
