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
