#pragma once

#include <QString>

/// A text being edited. Positions count UTF-16 units.
struct EditedText {
    QString text;
    qsizetype cursor = 0;
};

/// Brings a text within a length by removing what was entered last: whole characters that end at the
/// cursor and, when those are too few, the end of the text.
EditedText limitedTo(qsizetype limit, EditedText edited);

/// The text as a person reads it: without the blanks and the marks that show nothing (zero-width spaces,
/// joiners, direction marks, control characters) at either end. Empty when nothing of it shows.
QString visibleText(const QString& text);
/// How many characters a person sees in the text: its grapheme clusters, less those that show nothing. A
/// blank between words counts; blanks at either end do not.
qsizetype visibleLength(const QString& text);
