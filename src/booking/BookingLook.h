#pragma once

#include "platform/controls/Hairline.h"

/// What the pages of the booking road have in common.
namespace BookingLook {

inline constexpr QColor Line{229, 229, 229};
inline constexpr QColor ListBackground{240, 239, 245};
inline constexpr QColor Caption{146, 146, 146};
inline constexpr QColor Value{40, 40, 40};

/// A thin line across the screen.
inline Hairline* addLine(View* host, qreal y, const QColor& color = Line)
{
    return host->add<Hairline>({0, y, Screen::Width, Hairline::Thickness}, color);
}

} // namespace BookingLook
