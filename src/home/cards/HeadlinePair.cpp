#include "home/cards/HeadlinePair.h"

#include "ui/Theme.h"
#include "ui/cards/CardLook.h"

namespace {

constexpr Frame BadgeFrame{12, 10, 14, 30};
constexpr qreal HeadlineTop = 7;
constexpr qreal HeadlineHeight = 36;
constexpr qreal FirstLeft = 35;
/// Between the first headline and the middle rule, and between the rule and the second.
constexpr qreal FirstGap = 5;
constexpr qreal SecondGap = 10;
constexpr qreal SecondRight = 20;
constexpr qreal RuleTop = 10;
constexpr qreal RuleHeight = 30;

} // namespace

HeadlinePair::HeadlinePair(const Frame& frame, const QString& badge, Callback<int> onSelect) : View(frame)
{
    setBackgroundColor(Qt::white);

    auto* badgeLabel = add<Label>(
        BadgeFrame, badge,
        TextStyle{.size = Theme::TinySize, .color = Qt::white, .align = Qt::AlignHCenter, .lines = 2});
    badgeLabel->setBackgroundColor(Theme::Blue);
    badgeLabel->setCornerRadius(2);

    constexpr qreal half = Screen::Width / 2;
    const TextStyle style{
        .size = Theme::BodySize, .color = Theme::SecondaryText, .lines = 2, .lineSpacing = 1};
    labels = {add<Label>({FirstLeft, HeadlineTop, half - FirstLeft - FirstGap, HeadlineHeight}, "", style),
              add<Label>({half + SecondGap, HeadlineTop, half - SecondGap - SecondRight, HeadlineHeight}, "",
                         style)};
    for (int index : {0, 1})
        labels[index]->setOnTap({this, [onSelect, index] { onSelect(index); }});
    add<Hairline>({half, RuleTop, Hairline::Thickness, RuleHeight}, Theme::LightLine);
    showHeadlines({});
}

void HeadlinePair::showHeadlines(const QStringList& headlines)
{
    for (int index : {0, 1}) {
        labels[index]->setText(headlines.value(index));
        labels[index]->setVisible(index < headlines.size());
    }
}
