#include "home/modules/UQFunctionCollectionViewCell.h"

#include "home/cards/RedDot.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"

namespace {

constexpr qreal IconSize = 40;
constexpr qreal IconTop = 13;
constexpr qreal NameTop = 58;
constexpr qreal NameHeight = 18;
constexpr qreal NameInset = 5;

} // namespace

UQFunctionCollectionViewCell::UQFunctionCollectionViewCell(const Frame& frame)
    : View(frame),
      iconImageView(add<ImageView>({(frame.width() - IconSize) / 2, IconTop, IconSize, IconSize})),
      nameLabel(add<Label>(
          {NameInset, NameTop, frame.width() - 2 * NameInset, NameHeight}, "",
          TextStyle{.size = Theme::FootnoteSize, .color = Theme::SecondaryText, .align = Qt::AlignHCenter})),
      redPointImageView(addRedDot(iconImageView))
{
}

void UQFunctionCollectionViewCell::showModule(const UQHomeModuleModel& module)
{
    nameLabel->setText(module.name);
    iconImageView->setImageWithURL(module.imgUrl, ComponentsFactory::drawOriginalImage({IconSize, IconSize}));
    redPointImageView->setVisible(module.hasRedPoint);
}
