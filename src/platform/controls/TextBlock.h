#pragma once

#include "platform/controls/TextStyle.h"

#include <QTextLayout>

struct EmphasizedRange {
    qsizetype start = 0;
    qsizetype length = 0;
    Emphasis emphasis;
};

/// A text broken into lines, ready to be measured and painted.
///
/// The typeface's own lines are far taller than a phone's, so lines are stacked here, each with the
/// square of a Chinese character in its middle.
class TextBlock {
public:
    TextBlock(const QString& text, const TextStyle& style, QSizeF room = {Unbounded, Unbounded},
              const QList<EmphasizedRange>& ranges = {});

    QSizeF size() const { return extent; }
    int lineCount() const { return layout.lineCount(); }
    bool isTruncated() const { return truncated; }
    /// What is painted: the text, or its beginning with an ellipsis.
    QString shownText() const { return layout.text(); }

    void paint(QPainter& painter, const QRectF& rect, const QColor& color = {}) const;
    /// Where a run of characters of the shown text is painted within `rect`: a rectangle on each of its
    /// lines.
    QList<QRectF> rectsOf(qsizetype start, qsizetype length, const QRectF& rect) const;

private:
    void shrinkToFit(const QString& text, qreal width);
    void breakLines(const QString& text, qreal width, int mostLines, const QList<EmphasizedRange>& ranges);
    void stackLines(const QList<EmphasizedRange>& ranges);
    qreal indentOf(int line) const { return line == 0 ? style.firstLineIndent : 0; }
    /// Where the first line's box begins in `rect`, and where a line's text begins.
    qreal topIn(const QRectF& rect) const;
    qreal lineLeft(int line, const QRectF& rect) const;

    TextStyle style;
    QTextLayout layout;
    QList<qreal> baselines;
    QSizeF extent{0, 0};
    bool truncated = false;
};
