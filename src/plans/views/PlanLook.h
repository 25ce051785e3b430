#pragma once

#include "ui/Theme.h"

/// What the plan pages share of their look.
namespace PlanLook {

inline constexpr QColor Count{255, 1, 1};               ///< a count within a line of text
inline constexpr QColor FinishOrange{0xfd, 0x85, 0x03}; ///< the finish button
inline constexpr QColor PageBackground = Theme::GroupedBackground;
inline constexpr QColor BarLine = Theme::Placeholder; ///< along the top of a bottom bar

} // namespace PlanLook
