#pragma once

#include <QColor>

/// The colours and type sizes that screens share. One that a single screen uses is written there: 0xff8a00.
namespace Theme {

inline constexpr QColor Blue{0x33, 0x9e, 0xe2}; ///< the brand
inline constexpr QColor PaleBlue{0xe8, 0xf4, 0xfc};
inline constexpr QColor Red{0xf5, 0x52, 0x4f};
inline constexpr QColor Orange{0xff, 0x9a, 0x2e};
inline constexpr QColor Yellow{0xff, 0xc0, 0x2e};
inline constexpr QColor Green{0x3d, 0xbf, 0x7c};

inline constexpr QColor Text{0x33, 0x33, 0x33};
inline constexpr QColor SecondaryText{0x66, 0x66, 0x66};
inline constexpr QColor HintText{0x99, 0x99, 0x99};
inline constexpr QColor Placeholder{0xcc, 0xcc, 0xcc};

inline constexpr QColor Background{0xf5, 0xf5, 0xf5};
inline constexpr QColor Line{0xdd, 0xdd, 0xdd};
inline constexpr QColor Disabled{0xe0, 0xe0, 0xe0};

inline constexpr qreal TitleSize = 18;
inline constexpr qreal HeadingSize = 16;
inline constexpr qreal BodySize = 14;
inline constexpr qreal CaptionSize = 12;

} // namespace Theme
