#include "platform/pictures/Picture.h"

#include "platform/pictures/Drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace {

/// Renderings of more pixels than this (a fifth of the shared cache) stay with the view that has a hold.
constexpr qint64 LargestSharedRendering = 500'000;

template <class Render>
void paintCached(QPainter& painter, QPointF corner, qreal scale, const QString& key, PictureHold* hold,
                 Render render)
{
    QPixmap pixmap;
    if (hold && hold->key == key)
        pixmap = hold->pixmap;
    else {
        if (hold)
            *hold = {};
        if (!QPixmapCache::find(key, &pixmap)) {
            pixmap = QPixmap::fromImage(render());
            if (hold && qint64(pixmap.width()) * pixmap.height() > LargestSharedRendering)
                *hold = {key, pixmap};
            else
                QPixmapCache::insert(key, pixmap);
        }
    }
    // On whole pixels nothing is resampled, so edges stay sharp.
    const QPointF origin = QPointF((corner * scale).toPoint()) / scale;
    painter.drawPixmap(QRectF(origin, QSizeF(pixmap.size()) / scale), pixmap, pixmap.rect());
}

} // namespace

Picture::Picture(const QString& name)
{
    if (name.isEmpty())
        return;
    drawing = Art::Drawing::find(name);
    if (!drawing)
        qCritical() << "Unknown picture" << name;
}

Picture Picture::glyph(char16_t code, qreal size, const QColor& color)
{
    return Picture("U+" + QString::number(code, 16).toUpper()).sized({size, size}).tinted(color);
}

QString Picture::name() const
{
    return drawing ? drawing->name : QString();
}

QSizeF Picture::size() const
{
    if (ownSize.isValid())
        return ownSize;
    return drawing ? drawing->size() : pixels.deviceIndependentSize();
}

QString Picture::words() const
{
    return drawing ? drawing->words() : QString();
}

Picture Picture::tinted(const QColor& color) const
{
    Picture copy = *this;
    copy.tint = color;
    return copy;
}

Picture Picture::sized(QSizeF naturalSize) const
{
    Picture copy = *this;
    copy.ownSize = naturalSize;
    return copy;
}

QImage Picture::render(QSizeF points, qreal scale) const
{
    const QSize extent = (points * scale).toSize().expandedTo({1, 1});
    QImage image(extent, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (drawing) {
        painter.save();
        painter.scale(scale, scale);
        drawing->paint(painter, {{0, 0}, QSizeF(extent) / scale});
        painter.restore();
    } else {
        // The painter's own scaling skips pixels when it shrinks by much.
        painter.drawImage(image.rect(),
                          pixels.scaled(extent, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    if (tint.isValid()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), tint);
    }
    painter.end();
    image.setDevicePixelRatio(scale);
    return image;
}

void Picture::paint(QPainter& painter, const QRectF& rect) const
{
    paint(painter, rect, nullptr);
}

void Picture::paint(QPainter& painter, const QRectF& rect, PictureHold* hold) const
{
    if (isNull() || rect.isEmpty())
        return;
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = std::hypot(toDevice.m11(), toDevice.m12());
    if (scale <= 0)
        return;
    const QSize extent = (rect.size() * scale).toSize();
    constexpr qint64 LargestCachedBitmap = 1'000'000;
    if (!drawing && !tint.isValid() && qint64(extent.width()) * extent.height() > LargestCachedBitmap)
        return painter.drawImage(rect, pixels);

    paintCached(painter, rect.topLeft(), scale, cacheKey(extent, scale), hold,
                [&] { return render(rect.size(), scale); });
}

QString Picture::cacheKey(QSize extent, qreal scale) const
{
    return QString::asprintf("picture %c%lld %dx%d@%g %x", drawing ? 'd' : 'b',
                             drawing ? drawing->cacheKey() : pixels.cacheKey(), extent.width(),
                             extent.height(), scale, tint.isValid() ? tint.rgba() : 1);
}

void Picture::paintRounded(QPainter& painter, const QRectF& rect, qreal radius, QRectF window,
                           PictureHold* hold) const
{
    window = window.isNull() ? rect : window.intersected(rect);
    if (radius <= 0 || isNull() || window.isEmpty())
        return paint(painter, rect, hold);

    const qreal scale = painter.device()->devicePixelRatioF();
    const QRectF area({0, 0}, window.size());
    const QRectF placed = rect.translated(-window.topLeft());
    radius = std::min({radius, area.width() / 2, area.height() / 2});
    const QString key = cacheKey((rect.size() * scale).toSize(), scale)
                        + QString::asprintf(" at %g,%g in %gx%g round %g", placed.x(), placed.y(),
                                            area.width(), area.height(), radius);
    paintCached(painter, window.topLeft(), scale, key, hold, [&] {
        QImage rounded((area.size() * scale).toSize().expandedTo({1, 1}),
                       QImage::Format_ARGB32_Premultiplied);
        rounded.fill(Qt::transparent);
        QPainter onImage(&rounded);
        onImage.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        onImage.scale(scale, scale);
        // The unrounded rendering is needed only here: a large one is not kept.
        PictureHold scratch;
        paint(onImage, placed, hold ? &scratch : nullptr);
        // A clip would leave jagged corners; rubbing them out does not.
        QPainterPath corners;
        corners.addRect(area.adjusted(-1, -1, 1, 1));
        corners.addRoundedRect(area, radius, radius);
        onImage.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        onImage.fillPath(corners, Qt::black);
        return rounded;
    });
}

QImage Picture::toImage(qreal scale) const
{
    return drawing || (!isNull() && (tint.isValid() || ownSize.isValid())) ? render(size(), scale) : pixels;
}

QRectF centered(QSizeF size, const QRectF& in)
{
    return {in.center() - QPointF(size.width() / 2, size.height() / 2), size};
}
