#pragma once

#include "platform/view/View.h"

class Hairline;

/// Adds a dividing line along the top of a view.
Hairline* addDeflineStart(View* view);
/// Adds a dividing line along its bottom.
Hairline* addDeflineEnd(View* view);

void horizonMove(View* view, qreal distance);
void verticalMove(View* view, qreal distance);

/// How the view looks now, with `scale` pixels to the point.
QImage snapshotOf(View* view, qreal scale = 1);
/// Puts a frosted picture of the view's present look behind its subviews.
void blur(View* view);
/// Undoes one blur().
void unBlur(View* view);
