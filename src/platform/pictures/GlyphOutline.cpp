#include "platform/pictures/GlyphOutline.h"

#include <QGlyphRun>
#include <QTextLayout>

QPainterPath glyphOutline(const QString& glyph)
{
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(GlyphEm);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    QTextLayout layout(glyph, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();

    QPainterPath outline;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() == 1 && runs[0].glyphIndexes().size() == 1)
        outline = runs[0].rawFont().pathForGlyph(runs[0].glyphIndexes()[0]).translated(0, GlyphEm);
    if (outline.isEmpty())
        qCritical() << "Unknown icon" << glyph;
    outline.setFillRule(Qt::WindingFill);
    return outline;
}
