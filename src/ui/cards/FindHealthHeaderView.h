#pragma once

#include "platform/controls/Label.h"
#include "ui/Theme.h"

/// Names a group of service entries in a grid.
class FindHealthHeaderView : public View {
public:
    static constexpr qreal Height = 36;

    using View::View;

    Label* const title =
        add<Label>({15, 0, Screen::Width - 30, Height}, "",
                   TextStyle{.size = Theme::BodySize, .color = Theme::SecondaryText, .bold = true});
};
