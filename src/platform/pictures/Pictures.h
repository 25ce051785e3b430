#pragma once

#include "platform/controls/Palette.h"
#include "platform/pictures/Picture.h"

#include <functional>
#include <initializer_list>
#include <variant>

/// The kinds of artwork that a picture table can hold. Sizes are in points.
namespace Art {

/// One number for a square, or {width, height}.
struct Size : QSizeF {
    constexpr Size() = default;
    constexpr Size(qreal side) : QSizeF(side, side) {}
    constexpr Size(qreal width, qreal height) : QSizeF(width, height) {}
};

/// A filled or outlined shape, by itself or behind a glyph or words.
struct Shape {
    QColor fill;
    qreal radius = 0;
    QColor fillEnd; ///< makes a gradient from the top left to the bottom right
    QColor border;
    qreal borderWidth = 1;
    bool isCircle = false;

    Shape fadingTo(const QColor& color) const;
    Shape outlined(const QColor& color, qreal width = 1) const;
};

Shape box(const QColor& fill, qreal radius = 0);
Shape pill(const QColor& fill);
Shape circle(const QColor& fill);

/// A Material icon, by its ligature name.
struct Icon {
    QString glyph;
    QColor color = Palette::HintText;
    Size size = 24;
    Shape backing;
    qreal glyphSize = 0; ///< by default the whole picture, or a little over half of a backing
};

/// Words on a shape. They shrink where they would not fit.
struct Words {
    QString text;
    QColor color = Qt::white;
    qreal textSize = 12;
    Size size; ///< by default that of the words, with a margin on a backing
    Shape backing;
    bool bold = false;
};

/// A shape that stretches to any size while its corners and border stay as they are.
struct Plain {
    Shape shape;
    Size size = 10;
};

/// An illustration from ":/<module>/<relative path>.svg". Qt draws SVG Tiny: no filters, masks or clips.
struct Svg {
    QString path;
    Size size; ///< by default the file's own
    QString words;
    bool stretches = false;
};

/// Anything else: the function paints into the rectangle that it is given.
struct Painted {
    Size size;
    std::function<void(QPainter&, const QRectF&)> paint;
    QString words;
};

using Any = std::variant<Icon, Words, Plain, Svg, Painted>;

// For paint functions and views that draw themselves.
void paintShape(QPainter& painter, const QRectF& rect, const Shape& shape);
void paintGlyph(QPainter& painter, const QRectF& rect, const QString& glyph, const QColor& color);

} // namespace Art

/// Every module lists its pictures in one table:
///
///     using namespace Art;
///     Pictures::add({
///         {"search", Icon{"search", 0x999999, 16}},
///         {"call", Icon{"call", Qt::white, 44, circle(0x339ee2).fadingTo(0x1f7fd0)}},
///         {"hot_tag", Words{"热门", Qt::white, 10, {30, 16}, box(0xff5a5f, 3)}},
///         {"field_back", Plain{box(Qt::white, 4).outlined(0xdddddd)}},
///         {"no_orders", Svg{":/mall/art/no-orders.svg"}},
///         {"U+E628", Icon{"arrow_back_ios_new"}},
///     });
///
/// Nothing is drawn until it is shown. Names are compared without ".png", ".jpg" and "@2x".
namespace Pictures {

struct Entry {
    QString name;
    Art::Any art;
};

/// A name that is already listed keeps its first picture.
void add(std::initializer_list<Entry> table);
bool contains(const QString& name);
QStringList names();

} // namespace Pictures
