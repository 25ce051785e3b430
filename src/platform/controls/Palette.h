#pragma once

#include <QColor>

/// The greys and the tint that the platform's own controls draw with. The application's theme names them
/// too, so that a screen and a control that mean the same grey take the same one.
namespace Palette {

inline constexpr QColor Blue{0x33, 0x9e, 0xe2}; ///< the tint: pickers' buttons, the letter index

inline constexpr QColor Text{0x33, 0x33, 0x33}; ///< what a text is set in unless its style says otherwise
inline constexpr QColor SecondaryText{0x66, 0x66, 0x66};
inline constexpr QColor HintText{0x99, 0x99, 0x99};
inline constexpr QColor Placeholder{0xcc, 0xcc, 0xcc};

inline constexpr QColor Background{0xf5, 0xf5, 0xf5};
inline constexpr QColor Line{0xdd, 0xdd, 0xdd}; ///< a hairline's own colour

} // namespace Palette
