#pragma once

#include "platform/controls/Button.h"

/// A button with its picture above its title.
class VerticalButton : public Button {
public:
    using Button::Button;

    /// The gap between the two; 0, as made, leaves them side by side.
    void setVerticalSpace(qreal space)
    {
        setPicturePlace(space > 0 ? PicturePlace::Above : PicturePlace::Left, std::max(space, 0.0));
    }
};
