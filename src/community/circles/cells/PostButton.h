#pragma once

#include "platform/controls/Button.h"

/// What a list under the post button leaves free at its end, so that its last row can be scrolled clear of
/// it.
constexpr qreal PostButtonRoom = 72;

/// Adds the round button for writing a post to the lower right corner of an area of the host.
inline Button* addPostButton(View* host, const Frame& area, Action onTap)
{
    auto* button = host->add<Button>({area.right() - 63, area.bottom() - 60, 48, 48},
                                     Picture("circle_write_post"), "我要发帖");
    button->setOnTap(std::move(onTap));
    return button;
}
