#include "community/circles/feed/UQRecomendAndNewestHeaderView.h"

#include "platform/clients/Analytics.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "ui/Theme.h"

namespace {

constexpr qreal UnderlineWidth = 36;
constexpr qreal UnderlineThickness = 2;

} // namespace

UQRecomendAndNewestHeaderView::UQRecomendAndNewestHeaderView(const Frame& frame)
    : View(frame),
      bar(add<View>({0, frame.height() - ButtonHeight, frame.width(), ButtonHeight})),
      recomendButton(addButton(FeedList::Recommended, "精选")),
      newestButton(addButton(FeedList::Newest, "最新")),
      underline(bar->add<View>({0, ButtonHeight - UnderlineThickness, UnderlineWidth, UnderlineThickness}))
{
    setBackgroundColor(Theme::GroupedBackground);
    bar->setBackgroundColor(Qt::white);
    bar->add<Hairline>({0, ButtonHeight - Hairline::Thickness, frame.width(), Hairline::Thickness})->lower();
    underline->setBackgroundColor(Theme::Blue);
}

Button* UQRecomendAndNewestHeaderView::addButton(FeedList list, const QString& title)
{
    const qreal half = frame().width() / 2;
    auto* button = bar->add<Button>({list == FeedList::Newest ? half : 0, 0, half, ButtonHeight}, title);
    button->setTitleColor(Theme::Blue, Button::Selected);
    button->setOnTap({this, [this, list] { onSelect(list); }});
    return button;
}

void UQRecomendAndNewestHeaderView::highlight(FeedList list)
{
    const bool isRecommend = list == FeedList::Recommended;
    if (isRecommend)
        Analytics::event("Healthcircle_choiceness_click", "健康圈精选点击量");
    recomendButton->setSelected(isRecommend);
    newestButton->setSelected(!isRecommend);
    underline->setCenter(
        {(isRecommend ? recomendButton : newestButton)->center().x(), underline->center().y()});
}
