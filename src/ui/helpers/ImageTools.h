#pragma once

#include <QImage>

/// An opaque, box-blurred copy. `blur` runs from 0 (sharp) to 1; any other amount counts as a half.
QImage boxblurImageWithBlur(qreal blur, const QImage& image);
QImage gaussianBlurred(const QImage& image, qreal radius);

/// JPEG data of the best quality that stays within the limit or, when none does, of the lowest.
QByteArray uq_dataWithMaxSize(const QImage& image, qsizetype maxBytes);
