#include "platform/controls/StarRating.h"

#include "platform/pictures/Pictures.h"

#include <QPainter>

StarRating::StarRating(const Frame& frame, qreal rating, int stars)
    : View(frame), starCount(std::max(stars, 1))
{
    setInteractive(false);
    setRating(rating);
}

void StarRating::setRating(qreal rating)
{
    value = std::isfinite(rating) ? std::clamp<qreal>(rating, 0, starCount) : 0;
    setAccessibleName(QString("评分%1星").arg(value, 0, 'g', 2));
    update();
}

void StarRating::setColors(const QColor& empty, const QColor& filled)
{
    emptyColor = empty;
    filledColor = filled;
    update();
}

void StarRating::setOnChange(Callback<int> callback)
{
    onChange = std::move(callback);
    setInteractive(true);
}

void StarRating::tapped(QPointF point)
{
    const int chosen = std::clamp(qCeil(point.x() * starCount / width()), 1, starCount);
    if (chosen == value)
        return;
    setRating(chosen);
    onChange(chosen);
}

void StarRating::dragMoved(const Drag& drag)
{
    tapped(drag.position - frameInWindow().topLeft());
}

QRectF StarRating::starRect(int index) const
{
    const qreal pitch = qreal(width()) / starCount;
    // The glyph leaves a margin of its own.
    const qreal side = std::min<qreal>(pitch, height()) * 1.12;
    return centered({side, side}, {index * pitch, 0, pitch, qreal(height())});
}

void StarRating::draw(QPainter& painter)
{
    for (int index = 0; index < starCount; ++index) {
        const QRectF star = starRect(index);
        const qreal share = std::clamp<qreal>(value - index, 0, 1);
        Art::paintGlyph(painter, star, "star", share == 1 ? filledColor : emptyColor);
        if (share > 0 && share < 1) {
            painter.setClipRect(QRectF(star.topLeft(), QSizeF(star.width() * share, star.height())));
            Art::paintGlyph(painter, star, "star", filledColor);
            painter.setClipping(false);
        }
    }
}
