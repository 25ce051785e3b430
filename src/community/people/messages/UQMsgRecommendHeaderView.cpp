#include "community/people/messages/UQMsgRecommendHeaderView.h"

#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal IconSize = 50;
constexpr qreal BadgeHeight = 15;
constexpr qreal SmallBadge = 15;
constexpr qreal MediumBadge = 25;
constexpr qreal LargeBadge = 30;
constexpr qreal TextLeft = Screen::SideMargin + IconSize + 12;

} // namespace

UQMsgRecommendHeaderView::Badge UQMsgRecommendHeaderView::badgeFor(int count)
{
    if (count <= 0)
        return {};
    if (count < 10)
        return {QString::number(count), SmallBadge};
    if (count < 100)
        return {QString::number(count), MediumBadge};
    return {"99+", LargeBadge};
}

UQMsgRecommendHeaderView::UQMsgRecommendHeaderView(const Frame& frame)
    : View(frame),
      countLabel(
          add<Label>({0, 0, SmallBadge, BadgeHeight}, QString(),
                     TextStyle{.size = Theme::TinySize, .color = Qt::white, .align = Qt::AlignCenter})),
      icon(add<ImageView>({Screen::SideMargin, (Height - 8 - IconSize) / 2 + 8, IconSize, IconSize})),
      titleLabel(add<Label>({TextLeft, 26, W - TextLeft - 40, 20}, "小编推荐",
                            TextStyle{.size = Theme::LeadSize, .color = Theme::Text})),
      contentLabel(add<Label>({TextLeft, 50, W - TextLeft - Screen::SideMargin, 18}, QString(),
                              TextStyle{.size = Theme::FootnoteSize, .color = Theme::HintText}))
{
    setBackgroundColor(Theme::GroupedBackground);
    auto* card = add<View>({0, 8, W, Height - 8});
    card->setBackgroundColor(Qt::white);
    card->lower();
    icon->setCornerRadius(4);
    countLabel->setBackgroundColor(Theme::Red);
    countLabel->setCornerRadius(7.5);
    setAccessibleName("小编推荐");
    setOnTap({this, [this] { didTapRecomend(); }});
}

void UQMsgRecommendHeaderView::show(const UQRecommendTopInfo& topInfo)
{
    const Badge badge = badgeFor(topInfo.num);
    countLabel->setText(badge.text);
    countLabel->setVisible(!badge.text.isEmpty());
    countLabel->setFrame(
        {icon->right() - badge.width / 2, icon->top() - BadgeHeight / 2, badge.width, BadgeHeight});
    icon->setImageWithURL(topInfo.img_url, Picture("icon_head-portrait"));
    contentLabel->setText(topInfo.content);
}
