#include "platform/controls/Label.h"

Label::Label(const Frame& frame, const QString& text, const TextStyle& style) : View(frame), look(style)
{
    setInteractive(false);
    setText(text);
}

void Label::setText(const QString& text)
{
    if (text == content && ranges.isEmpty())
        return;
    if (accessibleName() == content)
        setAccessibleName(text);
    content = text;
    ranges.clear();
    invalidate();
}

void Label::setPieces(const QList<Piece>& pieces)
{
    QString whole;
    QList<EmphasizedRange> pieceRanges;
    for (const Piece& piece : pieces) {
        pieceRanges << EmphasizedRange{whole.size(), piece.text.size(), piece.emphasis};
        whole += piece.text;
    }
    setText(whole);
    ranges = pieceRanges;
    invalidate();
}

void Label::emphasize(qsizetype start, qsizetype length, const Emphasis& emphasis)
{
    ranges << EmphasizedRange{start, length, emphasis};
    invalidate();
}

void Label::emphasize(const QString& part, const Emphasis& emphasis)
{
    if (part.isEmpty())
        return;
    for (qsizetype at = content.indexOf(part); at >= 0; at = content.indexOf(part, at + part.size()))
        emphasize(at, part.size(), emphasis);
}

void Label::setTextStyle(const TextStyle& style)
{
    look = style;
    invalidate();
}

void Label::setTextColor(const QColor& color)
{
    look.color = color;
    update();
}

void Label::setFontSize(qreal size)
{
    look.size = size;
    invalidate();
}

void Label::setBold(bool bold)
{
    look.bold = bold;
    invalidate();
}

void Label::setAlignment(Qt::Alignment align)
{
    look.align = align;
    invalidate();
}

void Label::setLines(int lines)
{
    look.lines = lines;
    invalidate();
}

void Label::setInsets(const QMarginsF& margins)
{
    insets = margins;
    invalidate();
}

void Label::setShadowColor(const QColor& color)
{
    shadow = color;
    update();
}

QSizeF Label::sizeThatFits(qreal maxWidth) const
{
    const qreal room = maxWidth - insets.left() - insets.right();
    const QSizeF size = TextBlock(content, look, {room, Unbounded}, ranges).size().grownBy(insets);
    return {std::min(size.width(), maxWidth), size.height()};
}

void Label::sizeToFit()
{
    setSize(sizeThatFits(look.lines == 1 || width() == 0 ? Unbounded : frame().width()));
}

void Label::fitWidth(qreal maxWidth)
{
    setWidth(sizeThatFits(maxWidth).width());
}

void Label::fitHeight()
{
    setHeight(sizeThatFits(frame().width()).height());
}

QStringList Label::visibleTexts() const
{
    return content.isEmpty() ? QStringList() : QStringList{content};
}

void Label::draw(QPainter& painter)
{
    const QRectF area = QRectF(rect()) - insets;
    if (shadow.isValid())
        block().paint(painter, area.translated(0, 1), shadow);
    block().paint(painter, area, look.color);
}

QList<QRectF> Label::rectsOf(qsizetype start, qsizetype length) const
{
    return block().rectsOf(start, length, QRectF(rect()) - insets);
}

const TextBlock& Label::block() const
{
    const QSizeF room = frame().size().shrunkBy(insets);
    if (!laidOut || room != laidOutRoom) {
        laidOut = std::make_unique<TextBlock>(content, look, room, ranges);
        laidOutRoom = room;
    }
    return *laidOut;
}

void Label::invalidate()
{
    laidOut.reset();
    update();
}
