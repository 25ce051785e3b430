#include "platform/view/Fonts.h"

QFont systemFont(qreal size)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(std::max(1, qRound(size)));
    // Unhinted text measures the same at every pixel ratio.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QFont boldFont(qreal size)
{
    QFont font = systemFont(size);
    font.setBold(true);
    return font;
}
