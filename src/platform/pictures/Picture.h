#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <memory>

class QPainter;
namespace Art {
class Drawing;
}

/// Where a view keeps a rendering too large to share, such as a picture that fills the screen. It goes
/// with the view, where the shared cache would hold it long after the view has closed.
struct PictureHold {
    QString key;
    QPixmap pixmap;
};

/// A cheap value that stands for a named picture (see Pictures.h), for a bitmap, or for nothing.
class Picture {
public:
    Picture() = default;
    /// The empty name is no picture; a name that no table holds is a defect.
    Picture(const QString& name);
    Picture(const char* name) : Picture(QString::fromUtf8(name)) {}
    Picture(QImage image) : pixels(std::move(image)) {}

    /// An icon-font glyph, which the tables list under a name such as "U+E628".
    static Picture glyph(char16_t code, qreal size, const QColor& color = {});

    bool isNull() const { return !drawing && pixels.isNull(); }
    /// As the tables list it; empty for a bitmap.
    QString name() const;
    /// Null for a named picture.
    const QImage& bitmap() const { return pixels; }
    /// The natural size, in points.
    QSizeF size() const;
    /// The words that the picture carries, if any.
    QString words() const;

    /// The same outline in one colour; an invalid colour restores its own.
    Picture tinted(const QColor& color) const;
    /// The same picture with another natural size.
    Picture sized(QSizeF naturalSize) const;

    /// Bitmaps and shapes fill the rectangle; glyphs, circles and illustrations keep their proportions.
    void paint(QPainter& painter, const QRectF& rect) const;
    /// Paints into `rect`, cut smoothly to a rounded `window` (by default the rectangle itself).
    void paintRounded(QPainter& painter, const QRectF& rect, qreal radius, QRectF window = {},
                      PictureHold* hold = nullptr) const;
    /// The pixels at the natural size; a named picture is drawn with `scale` pixels to the point.
    QImage toImage(qreal scale = 2) const;

private:
    void paint(QPainter& painter, const QRectF& rect, PictureHold* hold) const;
    QImage render(QSizeF points, qreal scale) const;
    QString cacheKey(QSize extent, qreal scale) const;

    std::shared_ptr<Art::Drawing> drawing;
    QImage pixels;
    QColor tint;
    QSizeF ownSize;
};

/// A rectangle of the given size around the centre of another.
QRectF centered(QSizeF size, const QRectF& in);
