#pragma once

#include "routes/CirclesRoutes.h"

using CirclePicking = routes::AllCircles::Picking;

/// The question before a circle that the user has not joined is picked.
QString joinToPickQuestion(const UQMoreCircleModel& circle, bool isPostTalking);

/// Tells the posting page of the circle and goes back to it: with `isBackTwo` the pickers presented over it
/// are dismissed, otherwise the stack returns to the posting page. Without one below, the stack stays as it
/// is.
void pickCircle(const UQMoreCircleModel& circle, bool isBackTwo);

/// The row heights of circle lists, which set the first and the last row apart.
qreal circleRowHeight(int row, int count, bool isPicking);
