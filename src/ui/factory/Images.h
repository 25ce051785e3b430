#pragma once

#include "platform/pictures/Picture.h"

namespace ComponentsFactory {

/// What stands in for a remote picture: a small mark on pale grey, or the bare mark in a smaller size.
Picture drawOriginalImage(QSizeF size);
/// The same on white.
Picture drawOriginalWhiteImage(QSizeF size);

/// The part of the image inside a rectangle of its pixels.
QImage subImage(const QImage& image, const QRect& rect);

} // namespace ComponentsFactory
