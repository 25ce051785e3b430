#pragma once

#include <QRectF>

/// A rectangle in logical points: {x, y, width, height}.
using Frame = QRectF;

/// The one portrait screen, in logical points.
namespace Screen {

inline constexpr qreal Width = 375;
inline constexpr qreal Height = 667;
inline constexpr qreal StatusBarHeight = 20;
/// A page's top bar, the status bar included.
inline constexpr qreal NavBarHeight = 64;
/// The row of a top bar below the status bar, where its title and buttons stand.
inline constexpr qreal BarHeight = NavBarHeight - StatusBarHeight;
inline constexpr qreal TabBarHeight = 49;
/// The usual distance of a row's or a form's text from either side of the screen.
inline constexpr qreal SideMargin = 15;

inline constexpr Frame Bounds{0, 0, Width, Height};
inline constexpr Frame BelowNavBar{0, NavBarHeight, Width, Height - NavBarHeight};

} // namespace Screen
