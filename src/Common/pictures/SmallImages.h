#pragma once

#include "platform/pictures/Picture.h"

class ImageView;

namespace PublicConfig {

Picture imageWithColor(const QColor& color, QSize size);
/// An icon-font glyph on a square of the given side.
Picture imageWithIcon(char16_t icon, int side, const QColor& color = {});
/// Null, and no defect, when no table holds the name.
Picture getImgBySourceName(const QString& name);

/// Plays an animated GIF file in the view, over and over, in place of one that it was playing.
void loadGif(ImageView* view, const QString& path);

} // namespace PublicConfig
