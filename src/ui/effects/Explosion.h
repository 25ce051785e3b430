#pragma once

#include "platform/view/View.h"

/// Cuts a size into squares, row by row; the last row holds what is left over.
QList<QRectF> explosionSquares(QSizeF size, int columns);

struct ExplosionCallbacks {
    /// The view's picture has been taken: the moment to hide what the squares stand for.
    Action willStart;
    Action didStart;
    Action didStop;
};

/// Breaks the view's picture into squares that fly off over its superview, spinning, shrinking and
/// fading. One explosion runs at a time: a call made meanwhile does nothing.
void startExplodeAnimationBySquareColumn(View* view, int columns, Duration duration,
                                         const ExplosionCallbacks& callbacks);
