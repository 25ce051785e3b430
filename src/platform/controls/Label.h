#pragma once

#include "platform/controls/TextBlock.h"
#include "platform/view/View.h"

/// Plain text, never markup. It lets touches through until it is given something to do on a tap.
///
///     add<Label>({15, 10, 200, 20}, "标题", TextStyle{.size = 16, .bold = true});
class Label : public View {
public:
    struct Piece {
        QString text;
        Emphasis emphasis;
    };

    explicit Label(const Frame& frame = {}, const QString& text = {}, const TextStyle& style = {});

    const QString& text() const { return content; }
    /// Also drops every emphasis.
    void setText(const QString& text);
    /// A text of differing pieces: `setPieces({{"共"}, {count, {.color = Qt::red}}, {"条"}})`.
    void setPieces(const QList<Piece>& pieces);
    void emphasize(qsizetype start, qsizetype length, const Emphasis& emphasis);
    /// Emphasizes every occurrence.
    void emphasize(const QString& part, const Emphasis& emphasis);

    const TextStyle& textStyle() const { return look; }
    void setTextStyle(const TextStyle& style);
    QColor textColor() const { return look.color; }
    void setTextColor(const QColor& color);
    void setFontSize(qreal size);
    void setBold(bool bold);
    void setAlignment(Qt::Alignment align);
    void setLines(int lines);
    /// Room between the frame and the text.
    void setInsets(const QMarginsF& margins);
    /// A copy of the text one point lower.
    void setShadowColor(const QColor& color);

    QSizeF sizeThatFits(qreal maxWidth = Unbounded) const;
    /// Takes the size of the text; a label of several lines wraps within its present width.
    void sizeToFit();
    /// Takes the text's width, up to a limit, and keeps its height.
    void fitWidth(qreal maxWidth = Unbounded);
    /// Takes the text's height and keeps its width.
    void fitHeight();
    int lineCount() const { return block().lineCount(); }
    /// Where a run of characters is drawn, in the label's own coordinates: a rectangle on each of its lines.
    QList<QRectF> rectsOf(qsizetype start, qsizetype length) const;
    bool isTruncated() const { return block().isTruncated(); }

    QStringList visibleTexts() const override;

protected:
    void draw(QPainter& painter) override;

private:
    const TextBlock& block() const;
    void invalidate();

    QString content;
    TextStyle look;
    QList<EmphasizedRange> ranges;
    QMarginsF insets;
    QColor shadow;
    mutable std::unique_ptr<TextBlock> laidOut;
    mutable QSizeF laidOutRoom;
};
