#include "community/circles/cells/HealthCircleItemImageCell.h"

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal PictureSize = 40;
constexpr qreal PictureTop = 8;
constexpr QSizeF BadgeSize{18, 12};
constexpr qreal NameGap = 6;
constexpr qreal NameHeight = 16;

} // namespace

HealthCircleItemImageCell::HealthCircleItemImageCell(const Frame& frame)
    : View(frame),
      icon(add<ImageView>({(frame.width() - PictureSize) / 2, PictureTop, PictureSize, PictureSize},
                          Picture(), ContentMode::Fill)),
      name(
          add<Label>({0, icon->bottom() + NameGap, frame.width(), NameHeight}, QString(),
                     TextStyle{.size = Theme::CaptionSize, .color = Theme::Text, .align = Qt::AlignHCenter})),
      rangeIcon(add<Label>(
          {icon->right() - BadgeSize.width() / 2, icon->top() - 2, BadgeSize.width(), BadgeSize.height()},
          QString(), TextStyle{.size = Theme::TinySize, .color = Qt::white, .align = Qt::AlignCenter}))
{
    setBackgroundColor(Qt::white);
    icon->setCornerRadius(PictureSize / 2);
    rangeIcon->setCornerRadius(6);
}
