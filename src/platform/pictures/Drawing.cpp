#include "platform/pictures/Drawing.h"

#include "platform/controls/TextBlock.h"
#include "platform/core/Runtime.h"
#include "platform/pictures/GlyphOutline.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace Art {
namespace {

constexpr qreal GlyphShareOfBacking = 0.58;

struct GlyphOutlines : QHash<QString, QPainterPath> {};

QPainterPath outlineOf(const QString& glyph)
{
    auto& outlines = shared<GlyphOutlines>();
    if (const auto known = outlines.constFind(glyph); known != outlines.cend())
        return *known;
    return outlines[glyph] = glyphOutline(glyph);
}

QRectF fitted(QSizeF proportions, const QRectF& in)
{
    return centered(proportions.scaled(in.size(), Qt::KeepAspectRatio), in);
}

bool isDrawn(const Shape& shape)
{
    return shape.fill.isValid() || shape.border.isValid();
}

void paintIcon(QPainter& painter, const QRectF& rect, const Icon& icon)
{
    paintShape(painter, rect, icon.backing);
    qreal share = isDrawn(icon.backing) ? GlyphShareOfBacking : 1;
    if (icon.glyphSize > 0)
        share = icon.glyphSize / std::min(icon.size.width(), icon.size.height());
    paintGlyph(painter, centered(rect.size() * share, rect), icon.glyph, icon.color);
}

TextStyle styleOf(const Words& words)
{
    return {.size = words.textSize,
            .color = words.color,
            .bold = words.bold,
            .align = Qt::AlignCenter,
            .lines = 0};
}

void paintWords(QPainter& painter, const QRectF& rect, const Words& words)
{
    paintShape(painter, rect, words.backing);
    const TextBlock block(words.text, styleOf(words));
    const qreal room = rect.width() - (isDrawn(words.backing) ? 4 : 0);
    const qreal scale = std::min({1.0, room / block.size().width(), rect.height() / block.size().height()});
    painter.translate(rect.center());
    painter.scale(scale, scale);
    block.paint(painter, centered(block.size(), {}));
}

} // namespace

Shape Shape::fadingTo(const QColor& color) const
{
    Shape shape = *this;
    shape.fillEnd = color;
    return shape;
}

Shape Shape::outlined(const QColor& color, qreal width) const
{
    Shape shape = *this;
    shape.border = color;
    shape.borderWidth = width;
    return shape;
}

Shape box(const QColor& fill, qreal radius)
{
    return {.fill = fill, .radius = radius};
}

Shape pill(const QColor& fill)
{
    return box(fill, std::numeric_limits<qreal>::max());
}

Shape circle(const QColor& fill)
{
    Shape shape = pill(fill);
    shape.isCircle = true;
    return shape;
}

void paintShape(QPainter& painter, const QRectF& rect, const Shape& shape)
{
    if (!isDrawn(shape))
        return;
    const qreal inset = shape.border.isValid() ? shape.borderWidth / 2 : 0;
    const QRectF area = (shape.isCircle ? fitted({1, 1}, rect) : rect).adjusted(inset, inset, -inset, -inset);
    const qreal radius = std::min({shape.radius, area.width() / 2, area.height() / 2});

    QBrush brush = shape.fill.isValid() ? QBrush(shape.fill) : QBrush();
    if (shape.fillEnd.isValid()) {
        QLinearGradient gradient(area.topLeft(), area.bottomRight());
        gradient.setStops({{0, shape.fill}, {1, shape.fillEnd}});
        brush = gradient;
    }
    painter.save();
    painter.setBrush(brush);
    painter.setPen(shape.border.isValid()
                       ? QPen(shape.border, shape.borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                       : QPen(Qt::NoPen));
    painter.drawRoundedRect(area, radius, radius);
    painter.restore();
}

void paintGlyph(QPainter& painter, const QRectF& rect, const QString& glyph, const QColor& color)
{
    const QRectF square = fitted({1, 1}, rect);
    painter.save();
    painter.translate(square.topLeft());
    painter.scale(square.width() / GlyphEm, square.height() / GlyphEm);
    painter.fillPath(outlineOf(glyph), color);
    painter.restore();
}

Drawing::Drawing(QString name, Any art) : name(std::move(name)), art(std::move(art)) {}

Drawing::~Drawing() = default;

QSvgRenderer& Drawing::renderer(const Svg& svg)
{
    if (!svgRenderer) {
        svgRenderer = std::make_unique<QSvgRenderer>(svg.path);
        if (!svgRenderer->isValid())
            qCritical() << "Unreadable illustration" << svg.path;
    }
    return *svgRenderer;
}

QSizeF Drawing::size()
{
    const QSizeF stated = std::visit([](const auto& each) -> QSizeF { return each.size; }, art);
    if (stated.isValid())
        return stated;
    if (const auto* svg = std::get_if<Svg>(&art))
        return renderer(*svg).defaultSize();
    if (const auto* words = std::get_if<Words>(&art)) {
        const QSizeF margin = isDrawn(words->backing) ? QSizeF(words->textSize, 4) : QSizeF(0, 0);
        return textSize(words->text, styleOf(*words)) + margin;
    }
    return {0, 0};
}

QString Drawing::words() const
{
    if (const auto* words = std::get_if<Words>(&art))
        return words->text;
    if (const auto* svg = std::get_if<Svg>(&art))
        return svg->words;
    if (const auto* painted = std::get_if<Painted>(&art))
        return painted->words;
    return {};
}

void Drawing::paint(QPainter& painter, const QRectF& rect)
{
    if (const auto* icon = std::get_if<Icon>(&art))
        paintIcon(painter, rect, *icon);
    else if (const auto* words = std::get_if<Words>(&art))
        paintWords(painter, rect, *words);
    else if (const auto* plain = std::get_if<Plain>(&art))
        paintShape(painter, rect, plain->shape);
    else if (const auto* svg = std::get_if<Svg>(&art))
        renderer(*svg).render(&painter,
                              svg->stretches ? rect : fitted(renderer(*svg).viewBoxF().size(), rect));
    else
        std::get<Painted>(art).paint(painter, rect);
}

qint64 Drawing::cacheKey()
{
    // Qt numbers its images, and the pixmap cache outlives a Runtime.
    if (identity.isNull())
        identity = QImage(1, 1, QImage::Format_Alpha8);
    return identity.cacheKey();
}

} // namespace Art
