#pragma once

#include <QPainterPath>
#include <QString>

inline constexpr int GlyphEm = 96;

/// A Material icon's outline within a square of GlyphEm points; an unknown name is a defect.
/// May be called from any thread.
QPainterPath glyphOutline(const QString& glyph);
