#pragma once

#include "platform/view/Screen.h"

/// Where the fields, links and buttons of the login and password forms stand, so that going from one form to
/// another leaves them in place.
namespace FormLayout {

inline constexpr qreal Margin = 20;
inline constexpr qreal Width = Screen::Width - 2 * Margin;
inline constexpr qreal FieldHeight = 40;
inline constexpr qreal FirstFieldTop = 12;
inline constexpr qreal SecondFieldTop = 58;
/// The lines below the first and the second field.
inline constexpr qreal FirstLineTop = 51;
inline constexpr qreal SecondLineTop = 101;
inline constexpr qreal LinksTop = 106;
inline constexpr qreal LinkHeight = 45;
inline constexpr qreal SubmitTop = 149;
inline constexpr qreal SubmitHeight = 45;

} // namespace FormLayout
