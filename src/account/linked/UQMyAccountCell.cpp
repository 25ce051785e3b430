#include "account/linked/UQMyAccountCell.h"

#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

UQMyAccountCell::UQMyAccountCell(const Frame& frame)
    : View(frame),
      promptImageView(add<ImageView>({15, 10, 40, 40})),
      titleLabel(add<Label>({66, 0, 120, Height}, "", TextStyle{.size = Theme::BodySize})),
      statusLabel(add<Label>({frame.width() - 184, 0, 150, Height}, "",
                             TextStyle{.size = Theme::BodySize, .align = Qt::AlignRight})),
      arrow(add<ImageView>({frame.width() - 22, 25, 6, 10}, "rightarrow"))
{
    add<Hairline>({0, Height - 1, frame.width(), 1}, Theme::Background);
}

void UQMyAccountCell::updateBy(const UQAccoutModel& account)
{
    promptImageView->setPicture(account.imageName);
    titleLabel->setText(account.title);
    statusLabel->setText(account.account.isEmpty() ? "绑定" : account.account);
    statusLabel->setTextColor(account.account.isEmpty() ? Theme::Blue : Theme::SecondaryText);
    // Only the offer to bind leads anywhere.
    const bool canBind = account.account.isEmpty();
    arrow->setVisible(canBind);
    statusLabel->setRight(canBind ? arrow->left() - 12 : arrow->right());
}
