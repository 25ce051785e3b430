#pragma once

#include "platform/controls/Palette.h"
#include "platform/controls/TextStyle.h"

/// The colours, type sizes and text styles that screens share: `TextStyle{.size = Theme::CaptionSize,
/// .color = Theme::HintText}`. A colour that only one view uses is written there, as a literal or a
/// constant of its file.
namespace Theme {

using Palette::Blue;                                 ///< the brand
inline constexpr QColor LightBlue{0x5b, 0xb8, 0xf2}; ///< where a blue fades into the brand
inline constexpr QColor SoftBlue{0xa9, 0xd3, 0xf0};  ///< stand-in pictures on pale blue
inline constexpr QColor PaleBlue{0xe8, 0xf4, 0xfc};
inline constexpr QColor Red{0xf5, 0x52, 0x4f};
inline constexpr QColor Orange{0xff, 0x9a, 0x2e};
inline constexpr QColor Yellow{0xff, 0xc0, 0x2e};
inline constexpr QColor Green{0x3d, 0xbf, 0x7c};

using Palette::FieldPrompt;
using Palette::HintText;
using Palette::Placeholder;
using Palette::SecondaryText;
using Palette::Text;
inline constexpr QColor PromptText{0xab, 0xa8, 0xa8}; ///< what an empty list says
inline constexpr QColor IconGrey{0xbb, 0xbb, 0xbb};   ///< arrows, close marks
inline constexpr QColor FaintIcon{0xcc, 0xcc, 0xcc};  ///< the lightest marks: small arrows, a tile's plus

using Palette::Background;
inline constexpr QColor GroupedBackground{0xee, 0xee, 0xee}; ///< behind grouped rows, cards and side lists
inline constexpr QColor PaleBackground{0xf8, 0xf9, 0xfb};    ///< behind forms and settings
inline constexpr QColor Disabled{0xe0, 0xe0, 0xe0};
inline constexpr QColor GreyFill{0xcc, 0xcc, 0xcc}; ///< a grey tag, a button that cannot be tapped yet
using Palette::Unlit;

/// An outline, and a rule that must show on white.
using Palette::Border;
/// Three greys of line, from the darkest: a divider, a row's or a card's rule, and a faint one that is as
/// light as the grouped background.
using Palette::Line;
inline constexpr QColor LightLine{0xe5, 0xe5, 0xe5};
inline constexpr QColor PaleLine{0xee, 0xee, 0xee};

/// The type sizes, from badges to the largest headings.
inline constexpr qreal TinySize = 10;
inline constexpr qreal MinorSize = 11;
inline constexpr qreal CaptionSize = 12;
inline constexpr qreal FootnoteSize = 13;
inline constexpr qreal BodySize = 14;
inline constexpr qreal LeadSize = 15;
inline constexpr qreal HeadingSize = 16;
inline constexpr qreal LargeSize = 17;
inline constexpr qreal TitleSize = 18;
inline constexpr qreal DisplaySize = 20;

/// A page's title in its top bar.
inline constexpr TextStyle PageTitle{.size = TitleSize, .bold = true, .align = Qt::AlignHCenter};
/// The title of a wide filled button that carries on or submits.
inline const TextStyle ActionTitle{.size = TitleSize, .color = Qt::white};
/// What an empty list says in its middle.
inline constexpr TextStyle EmptyPrompt{.size = HeadingSize, .color = PromptText, .align = Qt::AlignCenter};

} // namespace Theme
