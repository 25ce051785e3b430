#pragma once

#include <QSizeF>
#include <QString>

/// The room that a text takes when it wraps over as many lines as it needs. A font is its size in points.
namespace PublicConfig {

/// Rounded up, and at most 1000.
int getLabelHeight(const QString& text, qreal font, qreal width);
/// Rounded up, and at most 3000.
int getLabelHeightDesString(const QString& text, qreal font, qreal width, qreal lineSpacing);
/// The same with a line spacing of 5.
int getLabelHeightHasDefaultSpaceDesString(const QString& text, qreal font, qreal width);

/// Not rounded, and no larger than the bounds. A multiple above 0 scales the height of every line.
QSizeF autoLabelSize(const QString& text, QSizeF bounds, qreal font, int lineHeightMultiple = 0);
qreal autoLabelHeight(const QString& text, QSizeF bounds, qreal font);

} // namespace PublicConfig
