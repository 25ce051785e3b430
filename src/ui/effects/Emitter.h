#pragma once

#include "platform/view/View.h"

/// Sends a sparkle round a circle on the view, `count` times and at least once. It replaces one that is
/// still circling there, whose `onStop` is told false.
void startEmitterAnimationByCircle(View* view, QPointF centre, qreal radius, int count, Duration perCircle,
                                   const Action& onStart, Callback<bool> onStop);
/// The same at half a second a circle, 50 points further right and down.
void startEmitterAnimationByCircle(View* view, QPointF centre, qreal radius, int count, const Action& onStart,
                                   Callback<bool> onStop);
