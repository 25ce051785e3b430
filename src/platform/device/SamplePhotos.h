#pragma once

#include <QImage>

inline constexpr int SamplePhotoCount = 8;

/// A drawn landscape for the simulated album and camera; the same for the same index.
QImage samplePhoto(int index);
