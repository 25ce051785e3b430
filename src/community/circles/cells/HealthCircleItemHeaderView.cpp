#include "community/circles/cells/HealthCircleItemHeaderView.h"

#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr TextStyle CaptionStyle{.size = Theme::CaptionSize, .color = Theme::HintText};

} // namespace

HealthCircleItemHeaderView::HealthCircleItemHeaderView(const Frame& frame)
    : View(frame),
      contenLabel(add<Label>({15, 0, 120, Height})),
      containerView(add<View>({135, 0, 140, Height})),
      doudouLabel(containerView->add<Label>(
          {0, 0, 56, Height}, QString(),
          TextStyle{.size = Theme::BodySize, .color = Theme::Orange, .align = Qt::AlignRight})),
      rangeLabel(containerView->add<Label>({60, 0, 80, Height}, QString(), CaptionStyle)),
      moreButton(add<Button>({frame.width() - 100, 0, 100, Height}, "更多", CaptionStyle)),
      topLine(add<Hairline>({0, 0, frame.width(), 0.5})),
      bottomLine(add<Hairline>({0, Height - 0.5, frame.width(), 0.5}))
{
    setBackgroundColor(Qt::white);
    containerView->hide();
    moreButton->setPicture(Picture::glyph(0xE600, 12, Theme::HintText));
    moreButton->setPicturePlace(Button::PicturePlace::Right, 2);
    moreButton->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    moreButton->setInsets({0, 0, 12, 0});
    moreButton->setOnTap({this, [this] { tapMore(index); }});
}

void HealthCircleItemHeaderView::hiddenMoreButton()
{
    moreButton->hide();
}
