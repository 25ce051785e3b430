#include "app/guides/JVQEraser.h"

#include "platform/controls/ImageView.h"

#include <QPainter>

namespace {

constexpr qreal BandWidth = 100;

void clear(ImageView* view, const QList<QPointF>& centers, QSizeF size)
{
    const qreal scale = view->devicePixelRatioF();
    QImage image((view->bounds().size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    view->picture().paint(painter, view->bounds());
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    for (const QPointF& center : centers)
        painter.fillRect(centered(size, {center, center}), Qt::transparent);
    painter.end();
    view->setPicture(image);
}

void eraseAlong(ImageView* view, QList<QPointF> points, Duration frameTime, qreal radius, const Action& done)
{
    if (!points.isEmpty())
        clear(view, {points.takeFirst()}, {BandWidth, 2 * radius});
    if (points.isEmpty())
        return done();
    Clock::after(frameTime, {view, [=] { eraseAlong(view, points, frameTime, radius, done); }});
}

} // namespace

void JVQEraser::startErasureAnimationByPointFrame(ImageView* view, const QList<QPointF>& points,
                                                  Duration frameTime, qreal radius,
                                                  const Action& animationStart, const Action& animationEnd)
{
    animationStart();
    eraseAlong(view, points, frameTime, radius, animationEnd);
}

void JVQEraser::clearByPointArray(ImageView* view, const QList<QPointF>& points, qreal radius,
                                  qsizetype index)
{
    clear(view, points.mid(index), {2 * radius, 2 * radius});
}
