#pragma once

#include <QColor>

/// The greys and the tint that the platform's own controls draw with. The application's theme names them
/// too, so that a screen and a control that mean the same grey take the same one.
namespace Palette {

inline constexpr QColor Blue{0x33, 0x9e, 0xe2}; ///< the tint: pickers' buttons, the letter index

inline constexpr QColor Text{0x33, 0x33, 0x33}; ///< what a text is set in unless its style says otherwise
inline constexpr QColor SecondaryText{0x66, 0x66, 0x66};
inline constexpr QColor HintText{0x99, 0x99, 0x99};
inline constexpr QColor Placeholder{0xcc, 0xcc, 0xcc}; ///< a stand-in text, and the faintest text
/// What an empty text input asks for, unless it is told another colour.
inline constexpr QColor FieldPrompt{0xbb, 0xbb, 0xbb};

inline constexpr QColor Background{0xf5, 0xf5, 0xf5};
inline constexpr QColor Line{0xdd, 0xdd, 0xdd};   ///< a hairline's own colour, a divider, a light outline
inline constexpr QColor Border{0xcc, 0xcc, 0xcc}; ///< the outline of a field, a box or a button
inline constexpr QColor Unlit{0xdd, 0xdd, 0xdd};  ///< what is off: an empty star, the dot of a page not shown

} // namespace Palette
