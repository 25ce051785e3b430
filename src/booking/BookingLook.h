#pragma once

#include "platform/controls/Hairline.h"
#include "ui/Theme.h"

/// What the pages of the booking road have in common.
namespace BookingLook {

inline constexpr QColor ListBackground{240, 239, 245};
inline constexpr QColor Caption{146, 146, 146};
inline constexpr QColor Value{40, 40, 40};

/// A thin line across the screen.
inline Hairline* addLine(View* host, qreal y, const QColor& color = Theme::LightLine)
{
    return host->add<Hairline>({0, y, Screen::Width, Hairline::Thickness}, color);
}

} // namespace BookingLook
