#pragma once

#include <QColor>

/// The colours and type sizes that screens share. One that a single screen uses is written there: 0xff8a00.
namespace Theme {

inline constexpr QColor Blue{QRgb(0x339ee2)}; ///< the brand
inline constexpr QColor PaleBlue{QRgb(0xe8f4fc)};
inline constexpr QColor Red{QRgb(0xf5524f)};
inline constexpr QColor Orange{QRgb(0xff9a2e)};
inline constexpr QColor Yellow{QRgb(0xffc02e)};
inline constexpr QColor Green{QRgb(0x3dbf7c)};

inline constexpr QColor Text{QRgb(0x333333)};
inline constexpr QColor SecondaryText{QRgb(0x666666)};
inline constexpr QColor HintText{QRgb(0x999999)};
inline constexpr QColor Placeholder{QRgb(0xcccccc)};

inline constexpr QColor Background{QRgb(0xf5f5f5)};
inline constexpr QColor Line{QRgb(0xdddddd)};
inline constexpr QColor Disabled{QRgb(0xe0e0e0)};

inline constexpr qreal TitleSize = 18;
inline constexpr qreal HeadingSize = 16;
inline constexpr qreal BodySize = 14;
inline constexpr qreal CaptionSize = 12;

} // namespace Theme
