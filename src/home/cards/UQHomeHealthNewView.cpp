#include "home/cards/UQHomeHealthNewView.h"

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

UQHomeHealthNewView::UQHomeHealthNewView(const Frame& frame)
    : View(frame),
      imageView(add<ImageView>({(frame.width() - 40) / 2, 15, 40, 40})),
      titleLabel(add<Label>({0, 64, frame.width(), 18}, "",
                            TextStyle{.size = Theme::BodySize, .align = Qt::AlignHCenter})),
      qdImageView(add<ImageView>({frame.width() - 56, 0, 55, 48}))
{
}

void UQHomeHealthNewView::setData(const UQHomeCategoryModel& entry)
{
    titleLabel->setText(entry.title);
    if (entry.isLocalSource)
        imageView->setPicture(entry.img_url);
    else
        imageView->setImageWithURL(entry.img_url);

    if (entry.showsNewMark())
        showMarkImg(entry.mark_img_url);
    else
        hideQdImageView();
}

void UQHomeHealthNewView::showMarkImg(const QString& address)
{
    qdImageView->setImageWithURL(address);
}

void UQHomeHealthNewView::hideQdImageView()
{
    qdImageView->setPicture({});
}
