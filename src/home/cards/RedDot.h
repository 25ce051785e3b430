#pragma once

#include "platform/view/View.h"
#include "ui/Theme.h"

/// Lays a red dot, hidden at first, over the top right corner of an icon.
inline View* addRedDot(View* icon)
{
    auto* dot = icon->superview()->add<View>({icon->right() - 8, icon->top(), 8, 8});
    dot->setBackgroundColor(Theme::Red);
    dot->setCornerRadius(4);
    dot->setInteractive(false);
    dot->hide();
    return dot;
}
