#pragma once

#include "platform/view/View.h"

/// Lies over content that failed to load, and offers to try again. Whoever shows it removes it.
class UQLoadFailseView : public View {
public:
    explicit UQLoadFailseView(const Frame& frame, Action onReload = {});

    Action onReload;
};
