#include "community/circles/cells/HealthCircleItemHeaderView.h"

#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr TextStyle CaptionStyle{.size = Theme::CaptionSize, .color = Theme::HintText};
constexpr qreal TitleWidth = 120;
/// The points and their range follow the title.
constexpr qreal PointsLeft = Screen::SideMargin + TitleWidth;
constexpr qreal PointsWidth = 56;
constexpr qreal RangeLeft = 60;
constexpr qreal RangeWidth = 80;
constexpr qreal MoreWidth = 100;
constexpr qreal MoreRight = 12;
constexpr qreal MoreGlyphSize = 12;
constexpr qreal MoreGlyphGap = 2;

} // namespace

HealthCircleItemHeaderView::HealthCircleItemHeaderView(const Frame& frame)
    : View(frame),
      contenLabel(add<Label>({Screen::SideMargin, 0, TitleWidth, Height})),
      containerView(add<View>({PointsLeft, 0, RangeLeft + RangeWidth, Height})),
      doudouLabel(containerView->add<Label>(
          {0, 0, PointsWidth, Height}, QString(),
          TextStyle{.size = Theme::BodySize, .color = Theme::Orange, .align = Qt::AlignRight})),
      rangeLabel(containerView->add<Label>({RangeLeft, 0, RangeWidth, Height}, QString(), CaptionStyle)),
      moreButton(add<Button>({frame.width() - MoreWidth, 0, MoreWidth, Height}, "更多", CaptionStyle)),
      topLine(add<Hairline>({0, 0, frame.width(), Hairline::Thickness})),
      bottomLine(add<Hairline>({0, Height - Hairline::Thickness, frame.width(), Hairline::Thickness}))
{
    setBackgroundColor(Qt::white);
    containerView->hide();
    moreButton->setPicture(Picture::glyph(0xE600, MoreGlyphSize, Theme::HintText));
    moreButton->setPicturePlace(Button::PicturePlace::Right, MoreGlyphGap);
    moreButton->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    moreButton->setInsets({0, 0, MoreRight, 0});
    moreButton->setOnTap({this, [this] { tapMore(index); }});
}

void HealthCircleItemHeaderView::hiddenMoreButton()
{
    moreButton->hide();
}
