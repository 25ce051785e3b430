#include "home/cards/HeadlinePair.h"

#include "home/cards/CardLook.h"
#include "ui/Theme.h"

HeadlinePair::HeadlinePair(const Frame& frame, const QString& badge, Callback<int> onSelect) : View(frame)
{
    setBackgroundColor(Qt::white);

    auto* badgeLabel = add<Label>(
        {12, 10, 14, 30}, badge,
        TextStyle{.size = Theme::TinySize, .color = Qt::white, .align = Qt::AlignHCenter, .lines = 2});
    badgeLabel->setBackgroundColor(Theme::Blue);
    badgeLabel->setCornerRadius(2);

    constexpr qreal half = Screen::Width / 2;
    const TextStyle style{
        .size = Theme::BodySize, .color = Theme::SecondaryText, .lines = 2, .lineSpacing = 1};
    labels = {add<Label>({35, 7, half - 40, 36}, "", style),
              add<Label>({half + 10, 7, half - 30, 36}, "", style)};
    for (int index : {0, 1})
        labels[index]->setOnTap({this, [onSelect, index] { onSelect(index); }});
    add<Hairline>({half, 10, 0.5, 30}, Theme::LightLine);
    showHeadlines({});
}

void HeadlinePair::showHeadlines(const QStringList& headlines)
{
    for (int index : {0, 1}) {
        labels[index]->setText(headlines.value(index));
        labels[index]->setVisible(index < headlines.size());
    }
}
