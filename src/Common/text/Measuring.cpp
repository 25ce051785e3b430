#include "Common/text/Measuring.h"

#include "platform/controls/TextStyle.h"

namespace {

int wholeHeight(qreal height, qreal most)
{
    // A height a hair above a whole number is a rounding error, not a further point.
    return int(std::min(height, most) + 0.99);
}

} // namespace

int PublicConfig::getLabelHeight(const QString& text, qreal font, qreal width)
{
    return wholeHeight(textHeight(text, font, width), 1000);
}

int PublicConfig::getLabelHeightDesString(const QString& text, qreal font, qreal width, qreal lineSpacing)
{
    return wholeHeight(textHeight(text, font, width, lineSpacing), 3000);
}

int PublicConfig::getLabelHeightHasDefaultSpaceDesString(const QString& text, qreal font, qreal width)
{
    return getLabelHeightDesString(text, font, width, 5);
}

QSizeF PublicConfig::autoLabelSize(const QString& text, QSizeF bounds, qreal font, int lineHeightMultiple)
{
    QSizeF size = textSize(text, {.size = font, .lines = 0}, bounds.width());
    size.rheight() *= std::max(lineHeightMultiple, 1);
    return size.boundedTo(bounds);
}

qreal PublicConfig::autoLabelHeight(const QString& text, QSizeF bounds, qreal font)
{
    return autoLabelSize(text, bounds, font).height();
}
