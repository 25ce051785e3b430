#include "platform/controls/TextBlock.h"

#include "platform/view/Fonts.h"

#include <QPainter>

namespace {

/// How far the middle of a Chinese character lies above the baseline, in type sizes.
constexpr qreal MiddleAboveBaseline = 0.38;
/// Frames are rounded to whole points; a text that was measured to fit must still do so.
constexpr qreal WidthSlack = 1;

QFont fontOf(const TextStyle& style)
{
    QFont font = style.bold ? boldFont(style.size) : systemFont(style.size);
    font.setStrikeOut(style.strikeThrough);
    return font;
}

QTextLayout::FormatRange formatOf(const EmphasizedRange& range)
{
    const Emphasis& emphasis = range.emphasis;
    QTextCharFormat format;
    if (emphasis.size > 0)
        format.setProperty(QTextFormat::FontPixelSize, qRound(emphasis.size));
    if (emphasis.color.isValid())
        format.setForeground(emphasis.color);
    if (emphasis.bold)
        format.setFontWeight(QFont::Bold);
    if (emphasis.strikeThrough)
        format.setFontStrikeOut(true);
    if (emphasis.underline)
        format.setFontUnderline(true);
    return {int(range.start), int(range.length), format};
}

/// Keeps every position, so that ranges still apply.
QString withLineSeparators(QString text, bool singleLine)
{
    constexpr char16_t ZeroWidthSpace = 0x200B;
    text.replace(u'\r', QChar(ZeroWidthSpace)).replace(u'\t', u' ');
    return text.replace(u'\n', singleLine ? QChar(u' ') : QChar(QChar::LineSeparator));
}

/// Some Latin letters reach lower than any Chinese stroke; a tight frame must make room for them.
bool hasTails(const QString& text)
{
    return std::ranges::any_of(text, [](QChar each) { return QStringView(u"gjpqy").contains(each); });
}

int linesWithin(qreal height, const TextStyle& style)
{
    // The blank above the first line and below the last may lie outside the frame.
    const qreal blank = style.size * (LineHeightFactor - 1) + 1;
    const qreal pitch = style.size * LineHeightFactor + style.lineSpacing;
    const int fitting = std::max(1, int((height + style.lineSpacing + blank) / std::max(pitch, 1.0)));
    return style.lines > 0 ? std::min(style.lines, fitting) : fitting;
}

} // namespace

TextBlock::TextBlock(const QString& text, const TextStyle& textStyle, QSizeF room,
                     const QList<EmphasizedRange>& ranges)
    : style(textStyle)
{
    if (text.isEmpty())
        return;
    const qreal width = room.width() + WidthSlack;
    if (style.lines == 1 && style.minimumSize > 0)
        shrinkToFit(text, width);

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.setFont(fontOf(style));
    layout.setCacheEnabled(true);

    const QString plain = withLineSeparators(text, style.lines == 1);
    const int mostLines = linesWithin(room.height(), style);
    breakLines(plain, width, mostLines, ranges);

    const QTextLine last = layout.lineAt(lineCount() - 1);
    const qreal lastWidth = width - indentOf(last.lineNumber());
    const int end = last.textStart() + last.textLength();
    truncated = last.naturalTextWidth() > lastWidth || !QStringView(plain).mid(end).trimmed().isEmpty();
    if (truncated) {
        const int cut = last.xToCursor(std::max(lastWidth - style.size, 0.0), QTextLine::CursorOnCharacter);
        breakLines(plain.left(cut) + u'…', width, mostLines, ranges);
    }
    stackLines(ranges);
}

void TextBlock::shrinkToFit(const QString& text, qreal width)
{
    const qreal needed = textWidth(text, style.size, style.bold);
    if (needed > width)
        style.size = std::max(style.minimumSize, std::floor(style.size * width / needed));
}

/// The last line allowed takes all the rest of its paragraph, however wide that is.
void TextBlock::breakLines(const QString& text, qreal width, int mostLines,
                           const QList<EmphasizedRange>& ranges)
{
    layout.setText(text);
    QList<QTextLayout::FormatRange> formats;
    for (EmphasizedRange range : ranges) {
        range.length = std::min(range.length, text.size() - range.start);
        if (range.start >= 0 && range.length > 0)
            formats << formatOf(range);
    }
    layout.setFormats(formats);

    layout.beginLayout();
    for (int index = 0; index < mostLines; ++index) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(index == mostLines - 1 ? Unbounded : width - indentOf(index));
    }
    layout.endLayout();
}

void TextBlock::stackLines(const QList<EmphasizedRange>& ranges)
{
    qreal top = 0;
    qreal widest = 0;
    for (int index = 0; index < lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        qreal size = style.size;
        for (const EmphasizedRange& range : ranges)
            if (range.start < line.textStart() + line.textLength()
                && range.start + range.length > line.textStart())
                size = std::max(size, range.emphasis.size);
        baselines << top + size * (LineHeightFactor / 2 + MiddleAboveBaseline);
        top += size * LineHeightFactor + style.lineSpacing;
        widest = std::max(widest, line.naturalTextWidth() + indentOf(index));
    }
    extent = QSizeF(std::ceil(widest), std::ceil(top - style.lineSpacing - 0.001));
}

qreal TextBlock::topIn(const QRectF& rect) const
{
    const qreal spare = rect.height() - extent.height();
    if (spare < 0)
        return rect.top() + spare / 2 - (hasTails(layout.text()) ? std::min(-spare / 2, style.size / 20) : 0);
    if (style.align & Qt::AlignTop)
        return rect.top();
    if (style.align & Qt::AlignBottom)
        return rect.top() + spare;
    return rect.top() + spare / 2;
}

qreal TextBlock::lineLeft(int index, const QRectF& rect) const
{
    const QTextLine line = layout.lineAt(index);
    const qreal free = std::max(rect.width() - indentOf(index) - line.naturalTextWidth(), 0.0);
    const qreal shift = style.align & Qt::AlignHCenter ? free / 2 : style.align & Qt::AlignRight ? free : 0;
    return rect.left() + indentOf(index) + shift;
}

void TextBlock::paint(QPainter& painter, const QRectF& rect, const QColor& color) const
{
    const qreal top = topIn(rect);
    painter.setPen(color.isValid() ? color : style.color);
    for (int index = 0; index < baselines.size(); ++index) {
        const QTextLine line = layout.lineAt(index);
        line.draw(&painter, {lineLeft(index, rect), top + baselines[index] - line.ascent()});
    }
}

QList<QRectF> TextBlock::rectsOf(qsizetype start, qsizetype length, const QRectF& rect) const
{
    QList<QRectF> rects;
    const qreal top = topIn(rect);
    for (int index = 0; index < baselines.size(); ++index) {
        const QTextLine line = layout.lineAt(index);
        const int from = int(std::max<qsizetype>(start, line.textStart()));
        const int to = int(std::min<qsizetype>(start + length, line.textStart() + line.textLength()));
        if (from >= to)
            continue;
        const qreal left = lineLeft(index, rect);
        const qreal baseline = top + baselines[index];
        const qreal x = left + line.cursorToX(from);
        rects << QRectF(x, baseline - line.ascent(), left + line.cursorToX(to) - x,
                        line.ascent() + line.descent());
    }
    return rects;
}

QSizeF textSize(const QString& text, const TextStyle& style, qreal maxWidth)
{
    const QSizeF size = TextBlock(text, style, {maxWidth, Unbounded}).size();
    return {std::min(size.width(), maxWidth), size.height()};
}

qreal textWidth(const QString& text, qreal size, bool bold)
{
    return textSize(text, {.size = size, .bold = bold}).width();
}

qreal textHeight(const QString& text, qreal size, qreal width, qreal lineSpacing)
{
    return textSize(text, {.size = size, .lines = 0, .lineSpacing = lineSpacing}, width).height();
}

void paintText(QPainter& painter, const QRectF& rect, const QString& text, const TextStyle& style)
{
    TextBlock(text, style, rect.size()).paint(painter, rect);
}
