#include "platform/scroll/LetterIndex.h"

#include "platform/controls/Label.h"
#include "platform/controls/Palette.h"

namespace {
constexpr qreal Width = 24;
constexpr qreal WidestPitch = 17;
} // namespace

Frame LetterIndex::frameIn(const Frame& list)
{
    return {list.width() - Width, 0, Width, list.height()};
}

void LetterIndex::setTitles(const QStringList& titles)
{
    removeAllSubviews();
    letters.clear();
    for (const QString& title : titles) {
        auto* letter = add<Label>({}, title, TextStyle{.size = 11, .bold = true});
        letter->setTextColor(Palette::Blue);
        letter->setAlignment(Qt::AlignCenter);
        letters.append(letter);
    }
    setHidden(titles.isEmpty());
    layoutSubviews();
}

qreal LetterIndex::pitch() const
{
    return std::min(WidestPitch, frame().height() / qreal(std::max<qsizetype>(letters.size(), 1)));
}

qreal LetterIndex::firstTop() const
{
    return (frame().height() - pitch() * qreal(letters.size())) / 2;
}

void LetterIndex::layoutSubviews()
{
    for (int index = 0; index < letters.size(); ++index)
        letters[index]->setFrame({0, firstTop() + index * pitch(), Width, pitch()});
}

void LetterIndex::chooseAt(qreal y)
{
    if (!letters.isEmpty())
        onChoose(std::clamp(qFloor((y - firstTop()) / pitch()), 0, int(letters.size()) - 1));
}
