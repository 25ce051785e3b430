#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

/// What the home page's cards, and those that look like them, have in common.
namespace CardLook {

inline View* addWhiteArea(View* card, const Frame& frame)
{
    auto* area = card->add<View>(frame);
    area->setBackgroundColor(Qt::white);
    return area;
}

inline Button* addMoreButton(View* card, Action action)
{
    auto* button = card->add<Button>({Screen::Width - 64, 0, 64, 45}, "更多 >",
                                     TextStyle{.size = Theme::BodySize, .color = Theme::HintText});
    button->setOnTap(std::move(action));
    return button;
}

} // namespace CardLook
