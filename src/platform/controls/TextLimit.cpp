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

/// A character that takes no room and leaves no mark of its own.
bool showsNothing(char32_t character)
{
    switch (QChar::category(character)) {
    case QChar::Other_Format:
    case QChar::Other_Control:
        return true;
    default:
        // The Hangul fillers and the blank Braille pattern are letters and symbols that draw nothing.
        return character == 0x115F || character == 0x1160 || character == 0x3164 || character == 0xFFA0
               || character == 0x2800;
    }
}

bool isBlank(char32_t character)
{
    return QChar::isSpace(character) || showsNothing(character);
}

} // namespace

QString visibleText(const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    qsizetype first = 0, last = characters.size();
    while (first < last && isBlank(characters[first]))
        ++first;
    while (last > first && isBlank(characters[last - 1]))
        --last;
    if (first == last)
        return {};
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()) + first, last - first);
}

qsizetype visibleLength(const QString& text)
{
    const QString shown = visibleText(text);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, shown);
    qsizetype count = 0;
    for (qsizetype start = 0, end = 0; (end = clusters.toNextBoundary()) != -1; start = end) {
        const QList<uint> cluster = QStringView(shown).mid(start, end - start).toUcs4();
        if (!std::ranges::all_of(cluster, showsNothing))
            ++count;
    }
    return count;
}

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
