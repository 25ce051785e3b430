#include "home/modules/UQFunctionCollectionViewCell.h"

#include "home/cards/RedDot.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"

UQFunctionCollectionViewCell::UQFunctionCollectionViewCell(const Frame& frame)
    : View(frame),
      iconImageView(add<ImageView>({(frame.width() - 40) / 2, 13, 40, 40})),
      nameLabel(add<Label>(
          {5, 58, frame.width() - 10, 18}, "",
          TextStyle{.size = Theme::FootnoteSize, .color = Theme::SecondaryText, .align = Qt::AlignHCenter})),
      redPointImageView(addRedDot(iconImageView))
{
}

void UQFunctionCollectionViewCell::showModule(const UQHomeModuleModel& module)
{
    nameLabel->setText(module.name);
    iconImageView->setImageWithURL(module.imgUrl, ComponentsFactory::drawOriginalImage({40, 40}));
    redPointImageView->setVisible(module.hasRedPoint);
}
