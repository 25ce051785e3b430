#pragma once

#include "platform/controls/Palette.h"

#include <QColor>
#include <QRectF>

class QPainter;

/// How a text is set: `TextStyle{.size = 13, .color = 0x999999, .lines = 2}`.
struct TextStyle {
    qreal size = 15;
    QColor color = Palette::Text;
    bool bold = false;
    /// Left in a label and centred in a button unless stated; centred vertically unless AlignTop or
    /// AlignBottom is added.
    Qt::Alignment align;
    /// The most lines to show before an ellipsis; 0 is as many as the frame holds.
    int lines = 1;
    qreal lineSpacing = 0; ///< added between lines
    bool strikeThrough = false;
    qreal minimumSize = 0;     ///< a single line that is too long shrinks down to this size
    qreal firstLineIndent = 0; ///< room for a tag before the text
};

/// How a piece of a text differs from the rest. What is not stated stays.
struct Emphasis {
    qreal size = 0;
    QColor color;
    bool bold = false;
    bool strikeThrough = false;
    bool underline = false;
};

/// A line is this many times as high as its type size.
inline constexpr qreal LineHeightFactor = 1.2;
inline constexpr qreal Unbounded = 1e6;

/// The room that a text takes within a width, under the style's line cap; zero for the empty text.
QSizeF textSize(const QString& text, const TextStyle& style, qreal maxWidth = Unbounded);
/// The width of a text on one line.
qreal textWidth(const QString& text, qreal size, bool bold = false);
/// The height of a text wrapped over as many lines as it needs.
qreal textHeight(const QString& text, qreal size, qreal width, qreal lineSpacing = 0);
/// For views that draw themselves: paints the text as a label of that frame would.
void paintText(QPainter& painter, const QRectF& rect, const QString& text, const TextStyle& style);
