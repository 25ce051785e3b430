#pragma once

#include "platform/controls/Button.h"

namespace UpArrow {

/// A new back-to-top button ("回到顶部") near the screen's lower right corner; the caller adds it.
inline Button* showArrow()
{
    return new Button({Screen::Width - 61, Screen::Height - 148, 46, 46}, Picture("up_arrow"), "回到顶部");
}

} // namespace UpArrow
