/// Wipes parts of a picture away, for the guides that are scratched off.
#pragma once

#include "platform/core/Clock.h"

#include <QList>
#include <QPointF>

class ImageView;

/// Wipes parts of an image view's picture away. Points are in the view's coordinates.
namespace JVQEraser {

/// Clears a band 100 wide and twice the radius high around each point in turn, one every `frameTime`.
void startErasureAnimationByPointFrame(ImageView* view, const QList<QPointF>& points, Duration frameTime,
                                       qreal radius, const Action& animationStart,
                                       const Action& animationEnd);

/// Clears at once a square around each point from `index` on.
void clearByPointArray(ImageView* view, const QList<QPointF>& points, qreal radius, qsizetype index = 0);

} // namespace JVQEraser
