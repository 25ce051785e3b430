#include "platform/controls/TextLimit.h"

#include <QTextBoundaryFinder>

namespace {

/// The nearest place at or before the position that lies between two characters.
qsizetype boundaryAt(const QString& text, qsizetype position)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(std::max<qsizetype>(position, 0));
    return characters.isAtBoundary() ? characters.position() : characters.toPreviousBoundary();
}

} // namespace

EditedText limitedTo(qsizetype limit, EditedText edited)
{
    QString& text = edited.text;
    const qsizetype excess = text.size() - limit;
    if (excess <= 0)
        return edited;

    const qsizetype end = boundaryAt(text, edited.cursor);
    edited.cursor = boundaryAt(text, end - excess);
    text.remove(edited.cursor, end - edited.cursor);
    if (text.size() > limit)
        text.truncate(boundaryAt(text, limit));
    return edited;
}
